#include "ui/services/dialogmessageservice.h"

#include "ui/look/apptitle.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

DialogMessageService::DialogMessageService() = default;
DialogMessageService::~DialogMessageService() = default;

void DialogMessageService::present(QWidget* parent, const QString& text, Icon icon)
{
    // One box per parent, hidden between uses and shown again with the next text: a box made
    // afresh each time is a new window for the window system, and each one leaves a little of
    // its bookkeeping behind. A parent's box goes with the parent.
    QMessageBox* box = parent
        ? parent->findChild<QMessageBox*>(boxName(), Qt::FindDirectChildrenOnly)
        : m_ownerless.get();
    std::unique_ptr<QMessageBox> nested;
    if (!box) {
        box = makeBox(parent);
        if (!parent)
            m_ownerless.reset(box);
    } else if (box->isVisible()) {
        // That one is still up, under the box it led to: this one is made for the once.
        nested.reset(makeBox(parent));
        nested->setObjectName(QString());
        box = nested.get();
    }
    forgetEarlierFocus(box);
    box->setIcon(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    box->setText(text);
    box->exec();
}

void DialogMessageService::prepare(QWidget* parent)
{
    if (!parent || parent->findChild<QMessageBox*>(boxName(), Qt::FindDirectChildrenOnly))
        return;
    // The first box of a program reads the icon theme and looks for the icons' files, which
    // takes several frames; the box for parent is then kept for its first message. It gets no
    // window of its own until it is shown: a screen reader finds no second window of the
    // program's name.
    QMessageBox* box = makeBox(parent);
    box->setIcon(QMessageBox::Information);
    box->ensurePolished();
}

QMessageBox* DialogMessageService::makeBox(QWidget* parent)
{
    auto* box
        = new QMessageBox(QMessageBox::NoIcon, appTitle(), QString(), QMessageBox::Ok, parent);
    box->setObjectName(boxName());
    return box;
}

void DialogMessageService::forgetEarlierFocus(QMessageBox* box)
{
    // Qt follows the focus inside the active window through a connection it makes each time the
    // window becomes active, and drops it only when another window becomes active; a box
    // hidden while it is active keeps its connection, and the next showing adds another. They
    // would pile up one a message; a box that is not the focus window needs none of them.
    QWindow* window = box->windowHandle();
    if (window && QGuiApplication::focusWindow() != window)
        QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject*)), qApp,
            SLOT(_q_updateFocusObject(QObject*)));
}

QString DialogMessageService::boxName() { return QStringLiteral("messageBox"); }

MessageService::SaveAnswer DialogMessageService::ask(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, appTitle(), text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}
