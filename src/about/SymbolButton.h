#pragma once
// A button whose caption is one character of a symbol font: the caption stays that character (it
// can carry state, as the music button's "U" and "V" do), and the button draws our own symbol for
// it, since the symbol fonts are not there on Linux.
//   "U" a speaker, "V" a muted speaker, "4" two copy pages, "a" a check mark.

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace about {

class SymbolButton : public QPushButton {
    Q_OBJECT
public:
    SymbolButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The style draws the button with the kept palette of its colours (platform::steadyPalette).
    void initStyleOption(QStyleOptionButton* option) const override;
};

}  // namespace about
