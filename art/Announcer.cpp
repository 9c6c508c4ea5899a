// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleWidget>
#endif

namespace {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr const char* kNoticeName = "spokenNotice";

// No size, no paint, no input: only a screen reader knows it is there.
class SpokenNotice : public QWidget {
public:
    explicit SpokenNotice(QWidget* window) : QWidget(window) {
        setObjectName(kNoticeName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* noticeRole(const QString&, QObject* object) {
    if (object->objectName() != QLatin1String(kNoticeName)) return nullptr;
    auto* notice = dynamic_cast<SpokenNotice*>(object);
    return notice ? new AccessibleNotice(notice) : nullptr;
}

void sayNow(QWidget* window, const QString& text) {
    static const bool installed = (QAccessible::installFactory(noticeRole), true);
    (void)installed;
    // In the window at the bottom, under the dialogs: screen readers say a dialog's name and
    // labels before a notification in it.
    while (window->parentWidget()) window = window->parentWidget()->window();
    // Found by name: a class without Q_OBJECT cannot be looked for by class.
    QWidget* notice = window->findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly);
    if (!notice) notice = new SpokenNotice(window);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}
#else
void sayNow(QWidget* window, const QString& text) {
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
}
#endif

void say(QWidget* window, const QString& text) {
    sayNow(window, text);
    emit Announcer::instance().said(text);
}

constexpr const char* kWaitingName = "waitingAnnouncement";

// Keeps what a window is to say until it has the keyboard.
class Waiting : public QObject {
public:
    Waiting(QWidget* window, const QString& text) : QObject(window), text_(text) {
        setObjectName(kWaitingName);
        window->installEventFilter(this);
    }
    void add(const QString& text) { text_ += ' ' + text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            setObjectName({});
            // Once the control with the focus has had its say.
            QTimer::singleShot(0, this, [this, window = static_cast<QWidget*>(watched)] {
                say(window, text_);
                deleteLater();
            });
        }
        return false;
    }

private:
    QString text_;
};
}  // namespace

Announcer& Announcer::instance() {
    static QPointer<Announcer> announcer;
    if (!announcer) announcer = new Announcer(qApp);
    return *announcer;
}

Announcer::Announcer(QObject* parent) : QObject(parent) {}

void Announcer::announce(QWidget* from, const QString& text) {
    QWidget* window = from->window();
    QObject* waiting = window->findChild<QObject*>(kWaitingName, Qt::FindDirectChildrenOnly);
    if (waiting) {
        static_cast<Waiting*>(waiting)->add(text);
    } else if (window->isActiveWindow()) {
        say(window, text);
    } else {
        new Waiting(window, text);
    }
}
