#include <QClipboard>
#include <QMimeData>
#include <QPushButton>

#include "support/TextHelpers.h"
#include "ui/mainwindow/MainWindowFixture.h"

namespace {

const QString OtherFormat = QStringLiteral("application/x-velnora-test");

// Another program's clipboard content: some text, a format of its own, and bytes under an image
// format that are no image, with the stand-in that Qt adds for such a format.
void putForeignContent() {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("ajeno"));
    data->setData(OtherFormat, "datos");
    data->setData(QStringLiteral("image/png"), "no es una imagen");
    data->setData(QStringLiteral("application/x-qt-image"), "no es una imagen");
    QApplication::clipboard()->setMimeData(data);
}

bool clipboardHasOtherFormat() { return QApplication::clipboard()->mimeData()->hasFormat(OtherFormat); }

}  // namespace

TEST_F(MainWindowTest, CopyAndPasteButtonsMoveExactBytes) {
    const std::string text = allCodes() + "\r\nfin";
    pane("txtResultado")->setText(text);
    pane("txtResultado")->selectAll();
    button("cmdCopiar2")->click();
    EXPECT_TRUE(pane("txtResultado")->hasFocus());
    EXPECT_EQ(pane("txtResultado")->text(), text);

    pane("txtOrigen")->setText("[]");
    pane("txtOrigen")->setSelStart(1);
    button("cmdPegar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), "[" + text + "]");
    EXPECT_TRUE(pane("txtOrigen")->hasFocus());
}

TEST_F(MainWindowTest, CopyWithNothingSelectedPutsTheEmptyText) {
    putForeignContent();
    pane("txtOrigen")->setText("abc");
    pane("txtOrigen")->setSelStart(1);
    button("cmdCopiar")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, ResultCutKeepsOtherFormatsSourceCutRemovesThem) {
    putForeignContent();
    pane("txtResultado")->setText("x\r\ny");
    pane("txtResultado")->selectAll();
    button("cmdCortar2")->click();
    EXPECT_EQ(pane("txtResultado")->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x\ny"));
    EXPECT_TRUE(clipboardHasOtherFormat());
    const QMimeData* kept = QApplication::clipboard()->mimeData();
    EXPECT_EQ(kept->data(QStringLiteral("image/png")), QByteArray("no es una imagen"));  // the bytes as they were
    EXPECT_FALSE(kept->hasFormat(QStringLiteral("application/x-qt-image")));  // no image conversions offered
    EXPECT_TRUE(pane("txtResultado")->hasFocus());

    putForeignContent();
    pane("txtOrigen")->setText("abc");
    pane("txtOrigen")->setSelStart(1);
    pane("txtOrigen")->setSelLength(1);
    button("cmdCortar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), "ac");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b"));
    EXPECT_FALSE(clipboardHasOtherFormat());
}

TEST_F(MainWindowTest, PasteWithoutTextDeletesTheSelectionAndPasteStopsAtTheLimit) {
    QApplication::clipboard()->clear();
    pane("txtOrigen")->setText("abcdef");
    pane("txtOrigen")->setSelStart(1);
    pane("txtOrigen")->setSelLength(2);
    button("cmdPegar")->click();
    EXPECT_EQ(pane("txtOrigen")->text(), "adef");

    QApplication::clipboard()->setText(QString(50, QChar(u'z')));
    pane("txtResultado")->setText(std::string(6990, 'a'));
    pane("txtResultado")->moveCursor(QTextCursor::End);
    button("cmdPegar2")->click();
    EXPECT_EQ(pane("txtResultado")->text(), std::string(6990, 'a') + std::string(10, 'z'));
}

TEST_F(MainWindowTest, SelectButtonsSelectTheWholePane) {
    button("cmdSeleccionar")->click();  // empty pane: only the focus moves
    EXPECT_TRUE(pane("txtOrigen")->hasFocus());
    EXPECT_EQ(pane("txtOrigen")->selLength(), 0);

    pane("txtResultado")->setText("uno\r\ndos");
    button("cmdSeleccionar2")->click();
    EXPECT_TRUE(pane("txtResultado")->hasFocus());
    EXPECT_EQ(pane("txtResultado")->selStart(), 0);
    EXPECT_EQ(pane("txtResultado")->selLength(), 8);
}
