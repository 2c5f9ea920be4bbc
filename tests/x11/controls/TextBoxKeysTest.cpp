// Keys typed on a real keyboard reach the text box with the character codes the program relies on.

#include <gtest/gtest.h>

#include <QObject>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "controls/TextBox.h"
#include "support/x11/X11Helpers.h"

TEST(TextBoxKeys, RealKeysGiveTheirCharacterCodes) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new controls::TextBox(&window);
    auto* next = new controls::TextBox(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    std::vector<int> codes;
    QObject::connect(box, &controls::TextBox::KeyPress, [&](int& code) {
        codes.push_back(code);
        if (code == 3) code = 0;  // refuse Ctrl+C
    });
    ASSERT_TRUE(showAndWaitUntilActive(&window));
    box->setFocus();

    ASSERT_TRUE(xdotool({"key", "--delay", "20", "a", "Return", "ctrl+c", "ctrl+a", "BackSpace",
                         "Left", "F1", "shift", "b", "Escape"}));
    ASSERT_TRUE(waitUntil([&] { return codes.size() >= 7; }));
    EXPECT_EQ(codes, (std::vector<int>{'a', 13, 3, 1, 8, 'b', 27}));
    EXPECT_EQ(box->text(), "b");  // Ctrl+A selected "a" CR LF, Backspace deleted it

    ASSERT_TRUE(xdotool({"key", "Tab"}));
    EXPECT_TRUE(waitUntil([&] { return next->hasFocus(); }));
    EXPECT_EQ(box->text(), "b");
}
