/*
 * Drives the Spanish message boxes through a ModalScript that clicks the button with a given
 * caption and fills a BoxSeen with what the box showed. The information box must keep its text as
 * given, markup included, and have one Aceptar button. The question box must return the clicked
 * answer and preselect the default passed in.
 */
#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "support/ModalScript.h"

TEST(MessageBox, InformationHasSpanishOkButton) {
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    msgbox::information(nullptr, QStringLiteral("Texto <b>sin</b> formato"), QStringLiteral("Error!"));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Error!"));
    EXPECT_EQ(seen.text, QStringLiteral("Texto <b>sin</b> formato"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("Aceptar")});
}

TEST(MessageBox, QuestionAnswersYesOrNoWithTheDefaultChosen) {
    // The third case shows that the default only sets which button is preselected; the click alone
    // decides the answer.
    struct Case { QString click; msgbox::Answer defaultAnswer; msgbox::Answer expected; QString defaultText; };
    const Case cases[] = {
        {QStringLiteral("Sí"), msgbox::Answer::Yes, msgbox::Answer::Yes, QStringLiteral("Sí")},
        {QStringLiteral("No"), msgbox::Answer::Yes, msgbox::Answer::No, QStringLiteral("Sí")},
        {QStringLiteral("Sí"), msgbox::Answer::No, msgbox::Answer::Yes, QStringLiteral("No")},
    };
    for (const auto& c : cases) {
        ModalScript script;
        BoxSeen seen;
        script.answerBox(c.click, &seen);
        const auto answer = msgbox::question(nullptr, QStringLiteral("¿Seguro?"), QStringLiteral("Confirmar"),
                                             c.defaultAnswer);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.defaultButton, c.defaultText);
        // The question box has exactly two buttons: the one clicked and the other answer.
        EXPECT_EQ(seen.buttons.size(), 2);
    }
}
