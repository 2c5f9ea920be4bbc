/*
 * Builds the modal box of computer facts: the icon on the left and five plain-text lines on the
 * right, above a single default OK button that accepts the dialog. The lines are the product name,
 * the system name, the kernel release, the maker label for the given year and the available
 * memory.
 */
#include "about/SystemAboutBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLatin1Char>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "about/AboutTexts.h"
#include "controls/ButtonTexts.h"
#include "version/Version.h"

namespace about {

const QString SystemAboutBox::Title = QStringLiteral("Acerca de Velnora");

namespace {
const QString KernelPrefix = QStringLiteral("Versión del núcleo ");
const QString MemoryPrefix = QStringLiteral("Memoria física disponible: ");
const QString MemorySuffix = QStringLiteral(" KB");
}  // namespace

SystemAboutBox::SystemAboutBox(const QIcon& icon, const facts::MachineFacts& machine, const facts::MemoryStatus& memory, int year,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SystemAboutBox"));
    setWindowTitle(Title);
    setWindowIcon(icon);
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);

    // Memory is shown in whole KB, rounded down, with the current locale's grouping: 8589934592
    // bytes give 8388608 KB.
    const QStringList lines = {
        QString::fromUtf8(version::ProductName),
        QString::fromStdString(machine.systemName),
        KernelPrefix + QString::fromStdString(machine.kernelRelease),
        QString::fromStdString(about::makerLabel(year)),
        MemoryPrefix + QLocale().toString(static_cast<qulonglong>(memory.availableBytes / 1024)) + MemorySuffix,
    };
    auto* text = new QLabel(lines.join(QLatin1Char('\n')), this);
    text->setObjectName(QStringLiteral("facts"));
    // Plain text keeps any markup-like characters in the facts from being interpreted.
    text->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(controls::OkText, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // Clicking OK, the only button, accepts and closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addSpacing(12);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The box takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace about
