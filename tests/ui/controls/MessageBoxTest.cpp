#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRgb>
#include <QScreen>
#include <QSizeF>
#include <QString>
#include <QTest>
#include <QTextDocument>
#include <QTextOption>

#include "controls/ButtonTexts.h"
#include "controls/MessageBox.h"
#include "controls/WrappingLabel.h"
#include "support/ModalScript.h"

TEST(MessageBox, InformationHasSpanishOkButton) {
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    controls::informationBox(nullptr, QStringLiteral("Texto <b>sin</b> formato"), QStringLiteral("Error!"));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Error!"));
    EXPECT_EQ(seen.text, QStringLiteral("Texto <b>sin</b> formato"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("Aceptar")});
}

TEST(MessageBox, QuestionAnswersYesOrNoWithTheDefaultChosen) {
    struct Case { QString click; controls::Answer defaultAnswer; controls::Answer expected; QString defaultText; };
    const Case cases[] = {
        {QStringLiteral("Sí"), controls::Answer::Yes, controls::Answer::Yes, QStringLiteral("Sí")},
        {QStringLiteral("No"), controls::Answer::Yes, controls::Answer::No, QStringLiteral("Sí")},
        {QStringLiteral("Sí"), controls::Answer::No, controls::Answer::Yes, QStringLiteral("No")},
    };
    for (const auto& c : cases) {
        ModalScript script;
        BoxSeen seen;
        script.answerBox(c.click, &seen);
        const auto answer = controls::questionBox(nullptr, QStringLiteral("¿Seguro?"), QStringLiteral("Confirmar"),
                                             c.defaultAnswer);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.defaultButton, c.defaultText);
        EXPECT_EQ(seen.buttons.size(), 2);
    }
}

namespace {

// The lowest row of the picture that holds a pixel darker than the background.
int lowestInkRow(const QImage& picture) {
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) return y;
    return -1;
}

// The box as a user meets it: shown, with the text's lines where the label is.
struct ShownBox {
    QRect geometry;
    QRect available;
    QString text;
    QRect labelGeometry;
    QRect boxRect;
    QRect buttonGeometry;        // the "Aceptar" button's, in the box
    QString shown;               // the text as the label draws it
    int labelNeeds = 0;          // the label's own height for its width
    QSizeF textAtLabelWidth;     // the text laid out by a document at the label's width
    int lowestInk = -1;          // in the label
    int lineHeight = 0;
    QString accessibleName;      // the label's
    QString accessibleValue;     // the box's
    QStringList shownTexts;      // the static texts assistive tools see as shown
    QString copied;              // what Ctrl+C put on the clipboard after a selection of the whole text
};

ShownBox showInformation(const QString& text) {
    ShownBox seen;
    ModalScript script;
    script.onBox([&seen](QWidget& widget) {
        auto& box = dynamic_cast<QMessageBox&>(widget);
        seen.geometry = box.geometry();
        seen.available = box.screen()->availableGeometry();
        seen.text = box.text();
        seen.boxRect = box.rect();
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->isVisible()) {
            box.close();
            return;
        }
        seen.labelGeometry = label->geometry();
        seen.buttonGeometry = box.findChild<QPushButton*>()->geometry();
        seen.labelNeeds = label->heightForWidth(label->width());
        const auto* wrapping = qobject_cast<controls::WrappingLabel*>(label);
        seen.shown = wrapping ? wrapping->shownText() : label->text();
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setDefaultTextOption(option);
        document.setPlainText(seen.shown);
        document.setTextWidth(label->contentsRect().width());
        seen.textAtLabelWidth = QSizeF(document.idealWidth(), document.size().height());
        seen.lowestInk = lowestInkRow(label->grab().toImage());
        seen.lineHeight = label->fontMetrics().height();
        seen.accessibleName = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        QAccessibleInterface* boxReading = QAccessible::queryAccessibleInterface(&box);
        seen.accessibleValue = boxReading->text(QAccessible::Value);
        for (int i = 0; i < boxReading->childCount(); ++i) {
            QAccessibleInterface* child = boxReading->child(i);
            if (child->role() == QAccessible::StaticText && !child->state().invisible)
                seen.shownTexts << child->text(QAccessible::Name);
        }
        // Dragged from the first character to the bottom right corner, past the last one (QTest
        // takes the point (0, 0) for the middle).
        QGuiApplication::clipboard()->clear();
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseMove(label, QPoint(label->width() - 1, label->height() - 1));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, label->height() - 1));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        seen.copied = QGuiApplication::clipboard()->text();
        box.close();
    });
    controls::informationBox(nullptr, text, QStringLiteral("Error!"));
    EXPECT_TRUE(script.finished());
    return seen;
}

}  // namespace

// Every box's text is wrapped inside a box that fits the screen: at spaces, and anywhere inside a
// run too long for a line; nothing is cut off, and the text is read and copied as it was given. A
// text too long for the screen shows its beginning and its end around a "…", and is still read and
// copied whole.
TEST(MessageBox, LongTextsWrapInsideABoxOnTheScreen) {
    const QString longName = QString(251, u'n') + QStringLiteral(".txt");  // 255 bytes, the most a name takes
    const QString cases[] = {
        QStringLiteral("Máximo Permitido"),
        QStringLiteral("No se pudo guardar el archivo porque el disco está lleno y no queda sitio en la "
                       "carpeta para escribir la copia temporal que se cambia por el archivo al terminar."),
        QStringLiteral("No se pudo guardar el archivo /home/usuario/Documentos/%1: El nombre de archivo "
                       "es demasiado largo").arg(longName),
        QStringLiteral("/home/usuario/Documentos/%1 ya existe.\n¿Desea reemplazarlo?").arg(longName),
        QStringLiteral("/home/usuario/") + QString(120, u'd') + QStringLiteral("/") + QString(200, u'x') +
            QStringLiteral("/texto\u00a0final.txt"),
        // A name of 100,000 bytes, a tall text of line breaks and one of wide characters.
        QStringLiteral("No se pudo abrir el archivo /tmp/%1: El nombre de archivo es demasiado largo")
            .arg(QString(100'000, u'n')),
        QStringLiteral("primera\n") + QStringLiteral("línea\n").repeated(400) + QStringLiteral("última"),
        QStringLiteral("/tmp/") + QStringLiteral("\u6587\u5b57\U0001F600").repeated(3000),
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        const ShownBox seen = showInformation(text);
        ASSERT_FALSE(seen.labelGeometry.isNull()) << "the box shows its text in its label";
        EXPECT_TRUE(seen.available.contains(seen.geometry)) << seen.geometry.width() << "×" << seen.geometry.height();
        EXPECT_TRUE(seen.boxRect.contains(seen.labelGeometry));
        EXPECT_TRUE(seen.boxRect.contains(seen.buttonGeometry)) << "the button is in reach";
        if (text.size() > 5000) {
            EXPECT_NE(seen.shown, text) << "a text taller than the screen is shortened";
        }
        if (seen.shown != text) {
            const qsizetype cut = seen.shown.indexOf(QChar(0x2026));
            ASSERT_GT(cut, 10) << "a shortened text keeps its beginning";
            EXPECT_LT(seen.shown.size(), 3000);
            EXPECT_EQ(seen.shown.left(cut), text.left(cut));
            EXPECT_TRUE(text.endsWith(seen.shown.mid(cut + 1))) << "and its end";
            EXPECT_GT(seen.shown.size() - cut, 10);
            EXPECT_FALSE(seen.shown.at(cut - 1).isHighSurrogate()) << "a character is never split";
        }
        EXPECT_GE(seen.labelGeometry.height(), seen.labelNeeds);
        EXPECT_LE(seen.textAtLabelWidth.width(), seen.labelGeometry.width());
        EXPECT_LE(seen.textAtLabelWidth.height(), seen.labelGeometry.height());
        EXPECT_GT(seen.lowestInk, seen.labelGeometry.height() - seen.lineHeight) << "the last line is drawn";
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.accessibleName, text);
        EXPECT_EQ(seen.accessibleValue, text);
        EXPECT_EQ(seen.shownTexts, QStringList{text});
        EXPECT_EQ(seen.copied, text);
    }
}

// A text of one line keeps the box Qt makes for it, pixel for pixel.
TEST(MessageBox, OneLineTextLooksAsAPlainBox) {
    const QString text = QStringLiteral("¿Desea salir de Velnora?");
    QImage plain;
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Salir"), text, QMessageBox::NoButton);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(box.addButton(controls::YesText, QMessageBox::YesRole));
        box.addButton(controls::NoText, QMessageBox::NoRole);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        plain = box.grab().toImage();
    }
    QImage ours;
    ModalScript script;
    script.onBox([&ours](QWidget& box) {
        ours = box.grab().toImage();
        box.close();
    });
    controls::questionBox(nullptr, text, QStringLiteral("Salir"));
    ASSERT_TRUE(script.finished());
    EXPECT_EQ(ours.size(), plain.size());
    EXPECT_EQ(ours, plain);
}
