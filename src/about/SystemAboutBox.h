#pragma once
// The small modal box with facts about this computer, opened from the About window's system
// icon: the program's name, the operating system, the kernel release, the maker label and the
// available physical memory.

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QWidget>

#include "system/facts/SystemFacts.h"

namespace about {

class SystemAboutBox : public QDialog {
    Q_OBJECT
public:
    SystemAboutBox(const QIcon& icon, const facts::MachineFacts& machine, const facts::MemoryStatus& memory, int year,
                   QWidget* parent);

    static const QString Title;
};

}  // namespace about
