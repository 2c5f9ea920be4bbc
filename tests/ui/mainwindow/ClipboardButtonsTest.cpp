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
    txtResultado->setText(text);
    txtResultado->selectAll();
    cmdCopiar2->click();
    EXPECT_TRUE(txtResultado->hasFocus());
    EXPECT_EQ(txtResultado->text(), text);

    txtOrigen->setText("[]");
    txtOrigen->setSelStart(1);
    cmdPegar->click();
    EXPECT_EQ(txtOrigen->text(), "[" + text + "]");
    EXPECT_TRUE(txtOrigen->hasFocus());
}

TEST_F(MainWindowTest, CopyWithNothingSelectedPutsTheEmptyText) {
    putForeignContent();
    txtOrigen->setText("abc");
    txtOrigen->setSelStart(1);
    cmdCopiar->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, ResultCutKeepsOtherFormatsSourceCutRemovesThem) {
    putForeignContent();
    txtResultado->setText("x\r\ny");
    txtResultado->selectAll();
    cmdCortar2->click();
    EXPECT_EQ(txtResultado->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x\ny"));
    EXPECT_TRUE(clipboardHasOtherFormat());
    EXPECT_TRUE(txtResultado->hasFocus());

    putForeignContent();
    txtOrigen->setText("abc");
    txtOrigen->setSelStart(1);
    txtOrigen->setSelLength(1);
    cmdCortar->click();
    EXPECT_EQ(txtOrigen->text(), "ac");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b"));
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, PasteWithoutTextDeletesTheSelectionAndPasteStopsAtTheLimit) {
    QApplication::clipboard()->clear();
    txtOrigen->setText("abcdef");
    txtOrigen->setSelStart(1);
    txtOrigen->setSelLength(2);
    cmdPegar->click();
    EXPECT_EQ(txtOrigen->text(), "adef");

    QApplication::clipboard()->setText(QString(50, QChar(u'z')));
    txtResultado->setText(std::string(6990, 'a'));
    txtResultado->moveCursor(QTextCursor::End);
    cmdPegar2->click();
    EXPECT_EQ(txtResultado->text(), std::string(6990, 'a') + std::string(10, 'z'));
}

TEST_F(MainWindowTest, SelectButtonsSelectTheWholePane) {
    cmdSeleccionar->click();  // empty pane: only the focus moves
    EXPECT_TRUE(txtOrigen->hasFocus());
    EXPECT_EQ(txtOrigen->selLength(), 0);

    txtResultado->setText("uno\r\ndos");
    cmdSeleccionar2->click();
    EXPECT_TRUE(txtResultado->hasFocus());
    EXPECT_EQ(txtResultado->selStart(), 0);
    EXPECT_EQ(txtResultado->selLength(), 8);
}
