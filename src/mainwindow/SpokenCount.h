#pragma once
// What a screen reader hears of a pane's character count: the count as the pane's frame caption
// shows it after the pane's name, given by the window. The pane's description holds it, so a screen
// reader says it once with the pane's name and text when the focus enters the pane, and whenever
// the user asks for the pane's description. While the user types in the pane, the description
// waits for a pause in the typing and is spoken then, once, never at every key.

#include <QObject>
#include <QString>
#include <QTimer>

class QEvent;

namespace accessibility {
class Announcer;
}
namespace controls {
class TextBox;
}

namespace mainwindow {

class SpokenCount : public QObject {
public:
    // How long typing must rest before the count is spoken.
    static constexpr int PauseMilliseconds = 1000;

    // `announcer` speaks the count where a changed description is not heard with its text.
    SpokenCount(controls::TextBox& pane, accessibility::Announcer& announcer);

    // The pane's text changed and its caption now shows `shownCount` (empty for an empty pane): the
    // pane's description follows, after a pause while the pane has the focus.
    void changed(const QString& shownCount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void describe();

    controls::TextBox& pane_;
    accessibility::Announcer& announcer_;
    QString shownCount_;
    QTimer pause_;
};

}  // namespace mainwindow
