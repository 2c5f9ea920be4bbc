#include <QClipboard>
#include <QMimeData>
#include <QPushButton>

#include "support/TextHelpers.h"
#include "ui/mainwindow/MainWindowFixture.h"

namespace {

const QString OtherFormat = QStringLiteral("application/x-velnora-test");

// Another program's clipboard content: some text and a format of its own.
void putForeignContent() {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("ajeno"));
    data->setData(OtherFormat, "datos");
    QApplication::clipboard()->setMimeData(data);
}

bool clipboardHasOtherFormat() { return QApplication::clipboard()->mimeData()->hasFormat(OtherFormat); }

}  // namespace

TEST_F(MainWindowTest, CopyAndPasteButtonsMoveExactBytes) {
    const std::string text = allCodes() + "\r\nfin";
    window->txtResultado->setText(text);
    window->txtResultado->selectAll();
    window->cmdCopiar2->click();
    EXPECT_TRUE(window->txtResultado->hasFocus());
    EXPECT_EQ(window->txtResultado->text(), text);

    window->txtOrigen->setText("[]");
    window->txtOrigen->setSelStart(1);
    window->cmdPegar->click();
    EXPECT_EQ(window->txtOrigen->text(), "[" + text + "]");
    EXPECT_TRUE(window->txtOrigen->hasFocus());
}

TEST_F(MainWindowTest, CopyWithNothingSelectedPutsTheEmptyText) {
    putForeignContent();
    window->txtOrigen->setText("abc");
    window->txtOrigen->setSelStart(1);
    window->cmdCopiar->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, ResultCutKeepsOtherFormatsSourceCutRemovesThem) {
    putForeignContent();
    window->txtResultado->setText("x\r\ny");
    window->txtResultado->selectAll();
    window->cmdCortar2->click();
    EXPECT_EQ(window->txtResultado->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x\ny"));
    EXPECT_TRUE(clipboardHasOtherFormat());
    EXPECT_TRUE(window->txtResultado->hasFocus());

    putForeignContent();
    window->txtOrigen->setText("abc");
    window->txtOrigen->setSelStart(1);
    window->txtOrigen->setSelLength(1);
    window->cmdCortar->click();
    EXPECT_EQ(window->txtOrigen->text(), "ac");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b"));
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, PasteWithoutTextDeletesTheSelectionAndPasteStopsAtTheLimit) {
    QApplication::clipboard()->clear();
    window->txtOrigen->setText("abcdef");
    window->txtOrigen->setSelStart(1);
    window->txtOrigen->setSelLength(2);
    window->cmdPegar->click();
    EXPECT_EQ(window->txtOrigen->text(), "adef");

    QApplication::clipboard()->setText(QString(50, QChar(u'z')));
    window->txtResultado->setText(std::string(6990, 'a'));
    window->txtResultado->moveCursor(QTextCursor::End);
    window->cmdPegar2->click();
    EXPECT_EQ(window->txtResultado->text(), std::string(6990, 'a') + std::string(10, 'z'));
}

TEST_F(MainWindowTest, SelectButtonsSelectTheWholePane) {
    window->cmdSeleccionar->click();  // empty pane: only the focus moves
    EXPECT_TRUE(window->txtOrigen->hasFocus());
    EXPECT_EQ(window->txtOrigen->selLength(), 0);

    window->txtResultado->setText("uno\r\ndos");
    window->cmdSeleccionar2->click();
    EXPECT_TRUE(window->txtResultado->hasFocus());
    EXPECT_EQ(window->txtResultado->selStart(), 0);
    EXPECT_EQ(window->txtResultado->selLength(), 8);
}
