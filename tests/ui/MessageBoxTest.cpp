/*
 * Checks the Spanish message boxes. Before each call, answerNextModal is set to press the button
 * with the given caption on the next modal box and to record what that box showed. Once the call
 * returns, the test compares that record with what was asked for: the title, the text, the icon,
 * the buttons and the default button.
 */
#include <gtest/gtest.h>

#include "MessageBox.h"
#include "ModalAnswer.h"

TEST(MessageBox, InformationHasSpanishOkButton) {
    auto seen = answerNextModal(QStringLiteral("Aceptar"));
    // The expected text keeps the tags exactly as passed.
    msgbox::information(nullptr, QStringLiteral("Texto <b>sin</b> formato"), QStringLiteral("Error!"));
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, QStringLiteral("Error!"));
    EXPECT_EQ(seen->text, QStringLiteral("Texto <b>sin</b> formato"));
    EXPECT_EQ(seen->iconName, QStringLiteral("information"));
    EXPECT_EQ(seen->buttons, QStringList{QStringLiteral("Aceptar")});
}

TEST(MessageBox, QuestionAnswersYesOrNoWithTheDefaultChosen) {
    struct Case { QString click; msgbox::Answer defaultAnswer; msgbox::Answer expected; QString defaultText; };
    // The answer follows the clicked caption whatever the default is, as the second case shows:
    // clicking No with Yes as default gives No. defaultText is the caption expected on the default
    // button.
    const Case cases[] = {
        {QStringLiteral("Sí"), msgbox::Answer::Yes, msgbox::Answer::Yes, QStringLiteral("Sí")},
        {QStringLiteral("No"), msgbox::Answer::Yes, msgbox::Answer::No, QStringLiteral("Sí")},
        {QStringLiteral("Sí"), msgbox::Answer::No, msgbox::Answer::Yes, QStringLiteral("No")},
    };
    for (const auto& c : cases) {
        // Each case sets up its own answer before asking, so each record comes from that case's
        // box.
        auto seen = answerNextModal(c.click);
        const auto answer = msgbox::question(nullptr, QStringLiteral("¿Seguro?"), QStringLiteral("Confirmar"),
                                             c.defaultAnswer);
        ASSERT_TRUE(seen->shown);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen->iconName, QStringLiteral("question"));
        EXPECT_EQ(seen->defaultButton, c.defaultText);
        EXPECT_EQ(seen->buttons.size(), 2);
    }
}
