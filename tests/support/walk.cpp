#include "tests/support/walk.h"

#include "tests/support/everywindow.h"
#include "tests/support/typing.h"
#include "tests/support/uifixture.h"
#include "ui/widgets/logview.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace RandomWalk {

using namespace RandomTexts;
using EveryWindow::openWindows;

namespace {

    // How many steps one run of the program takes at the most.
    constexpr int stepsPerSession = 5000;
    // How many of the last steps a failure report repeats.
    constexpr int reportedSteps = 12;

    template <class T> QList<T*> reachable(const QList<QWidget*>& windows)
    {
        QList<T*> result;
        for (QWidget* window : windows) {
            for (T* widget : window->findChildren<T*>()) {
                if (widget->isVisible() && widget->isEnabled())
                    result.append(widget);
            }
        }
        return result;
    }

    // A line edit that is a part of a list or a spin box, typed into through its owner.
    bool isInnerEdit(const QLineEdit* edit)
    {
        return qobject_cast<QComboBox*>(edit->parentWidget())
            || qobject_cast<QAbstractSpinBox*>(edit->parentWidget());
    }

    // The line edit that takes the keys of a field.
    QWidget* keyTarget(QWidget* field)
    {
        QLineEdit* inner = nullptr;
        if (auto* list = qobject_cast<QComboBox*>(field))
            inner = list->lineEdit();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
            inner = spin->findChild<QLineEdit*>();
        return inner ? inner : field;
    }

    // The widgets the user can type into.
    QList<QWidget*> editableFields(const QList<QWidget*>& windows)
    {
        QList<QWidget*> fields;
        for (QLineEdit* edit : reachable<QLineEdit>(windows)) {
            if (!edit->isReadOnly() && !isInnerEdit(edit))
                fields.append(edit);
        }
        for (QComboBox* list : reachable<QComboBox>(windows)) {
            if (list->isEditable())
                fields.append(list);
        }
        for (QAbstractSpinBox* spin : reachable<QAbstractSpinBox>(windows)) {
            if (!spin->isReadOnly())
                fields.append(spin);
        }
        for (QTextEdit* edit : reachable<QTextEdit>(windows)) {
            if (!edit->isReadOnly())
                fields.append(edit);
        }
        for (QPlainTextEdit* edit : reachable<QPlainTextEdit>(windows)) {
            if (!edit->isReadOnly())
                fields.append(edit);
        }
        return fields;
    }

    QStringList listWords(const QList<QWidget*>& windows)
    {
        QStringList words;
        for (QWidget* window : windows) {
            for (QComboBox* list : window->findChildren<QComboBox*>()) {
                for (int i = 0; i < list->count(); ++i)
                    words.append(list->itemText(i));
            }
        }
        return words;
    }

    void selectAll(QWidget* field)
    {
        field = keyTarget(field);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        else if (auto* text = qobject_cast<QTextEdit*>(field))
            text->selectAll();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            plain->selectAll();
    }

    QList<QAction*> menuEntries(QWidget* window)
    {
        QList<QAction*> entries;
        std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                if (action->menu())
                    walk(action->menu()->actions());
                else if (!action->isSeparator() && action->isEnabled())
                    entries.append(action);
            }
        };
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            walk(bar->actions());
        return entries;
    }

    // A key with its modifiers, as the walk presses it.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };

    // One run of the program, from the main window's start to its end or the step budget.
    class Walk {
    public:
        Walk(Engine& engine, UiFixture& fixture, StepRecord& record, Reached& reached)
            : m_engine(engine)
            , m_fixture(fixture)
            , m_record(record)
            , m_reached(reached)
        {
        }

        // A step of the walk's own choosing; returns what it did, for the failure report.
        QString step();
        // A step that uses the target (as everyControl names it), after opening its window and
        // turning to its page, or a step within its window while the target cannot be used yet.
        // A step that only opened the target's window says so in opened. Empty when its window
        // cannot be opened in this session.
        QString reachTarget(const QString& target, bool& opened);

    private:
        QString typeInto(const QList<QWidget*>& windows);
        QString typeInto(QWidget* field);
        QString pasteInto(const QList<QWidget*>& windows);
        QString pasteInto(QWidget* field);
        QString pressKey(const QList<QWidget*>& windows);
        QString pressKey(QWidget* target, Key key);
        QString pickEntry(const QList<QWidget*>& windows);
        QString pickEntry(QComboBox* list);
        QString clickButton(const QList<QWidget*>& windows);
        QString clickButton(QAbstractButton* button);
        QString triggerMenu(const QList<QWidget*>& windows);
        QString triggerMenu(QWidget* window, QAction* action);
        QString switchTab(const QList<QWidget*>& windows);
        QString tickTimer(const QList<QWidget*>& windows);
        QString closeWindow(const QList<QWidget*>& windows);
        QString openWindow();
        QString fillWindow(const QList<QWidget*>& windows);
        QString useTarget(QWidget* window, const QString& kind, const QString& name);
        void showPageOf(QWidget* control);

        // Notes the text the walk's own hand has left in the field.
        void typed(QWidget* field);
        void reach(const QString& what) { m_reached.insert(what); }

        Engine& m_engine;
        UiFixture& m_fixture;
        StepRecord& m_record;
        Reached& m_reached;
    };

    // The walk alone decides when a timer ticks. A timer left running would tick whenever the clock
    // says so, for instance while the walk waits for a button's delayed press, and the walk would
    // differ from run to run.
    void holdTimers(const QList<QWidget*>& windows)
    {
        for (QWidget* window : windows) {
            for (QTimer* timer : window->findChildren<QTimer*>()) {
                if (!timer->objectName().isEmpty())
                    timer->stop();
            }
        }
    }

    QString describe(const QObject* object, const QWidget* window)
    {
        return window->objectName() + QLatin1Char('.') + object->objectName();
    }

    QString describe(const QWidget* widget)
    {
        if (widget->isWindow())
            return widget->objectName();
        return describe(widget, widget->window());
    }

    // A control of the program's own: named, and none of the parts Qt builds inside its widgets
    // (the scroll arrows of a tab bar, the overflow arrow of a menu bar).
    bool isProgramControl(const QObject* object)
    {
        return !object->objectName().isEmpty()
            && !object->objectName().startsWith(QLatin1String("qt_"))
            && !qobject_cast<const QTabBar*>(object->parent());
    }

    // The windows each way of opening them opens, by objectName, found once by opening them.
    const QHash<QString, int>& openerOfWindow()
    {
        static const QHash<QString, int> openers = [] {
            QHash<QString, int> result;
            const QList<EveryWindow::Opener> all = EveryWindow::openers();
            for (qsizetype index = 0; index < all.size(); ++index) {
                UiFixture fixture;
                all[index].open(fixture.directory);
                for (QWidget* window : openWindows()) {
                    if (!result.contains(window->objectName()))
                        result.insert(window->objectName(), int(index));
                }
            }
            settle();
            return result;
        }();
        return openers;
    }

    // The user works in the window the walk acts on: it is the active one, so its shortcuts answer
    // as they would to a real key press.
    void activate(QWidget* window)
    {
        if (QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
    }

    // The windows a menu entry of the main window opens; a shortcut press of it counts once they
    // are all open.
    bool shortcutDone(const QString& name, const WindowDirectory& directory)
    {
        static const QHash<QString, QStringList> opens {
            { QStringLiteral("FrmDamage.mnuPT"),
                { QStringLiteral("Tab1"), QStringLiteral("Tab2") } },
            { QStringLiteral("FrmDamage.mnuAcc"), { QStringLiteral("Acc") } },
            { QStringLiteral("FrmDamage.mnuCH"), { QStringLiteral("CH") } },
            { QStringLiteral("FrmDamage.mnuRan"), { QStringLiteral("Form1") } },
        };
        const QStringList windows = opens.value(name);
        return std::all_of(windows.begin(), windows.end(), [&directory](const QString& window) {
            const QWidget* open = directory.find(window);
            return open && open->isVisible();
        });
    }

    QString Walk::typeInto(const QList<QWidget*>& windows)
    {
        const QList<QWidget*> fields = editableFields(windows);
        if (fields.isEmpty())
            return QString();
        return typeInto(pickOf(m_engine, fields));
    }

    QString Walk::typeInto(QWidget* field)
    {
        activate(field->window());
        if (chance(m_engine, 0.6))
            selectAll(field);
        const QString text = randomText(m_engine, listWords(openWindows())).left(24);
        reach(QStringLiteral("type ") + describe(field));
        typeText(keyTarget(field), text);
        typed(field);
        return QStringLiteral("type ") + quoted(text) + QStringLiteral(" into ") + describe(field);
    }

    QString Walk::pasteInto(const QList<QWidget*>& windows)
    {
        const QList<QWidget*> fields = editableFields(windows);
        if (fields.isEmpty())
            return QString();
        return pasteInto(pickOf(m_engine, fields));
    }

    QString Walk::pasteInto(QWidget* field)
    {
        activate(field->window());
        const QString text = randomPasteText(m_engine, listWords(openWindows()));
        selectAll(field);
        QWidget* target = keyTarget(field);
        reach(QStringLiteral("type ") + describe(field));
        // Half through the clipboard and Ctrl+V, half by the insert the paste itself makes.
        auto* line = qobject_cast<QLineEdit*>(target);
        if (line && chance(m_engine, 0.5)) {
            line->insert(text);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        }
        typed(field);
        return QStringLiteral("paste %1 characters ").arg(text.size()) + quoted(text)
            + QStringLiteral(" into ") + describe(field);
    }

    QString Walk::pressKey(const QList<QWidget*>& windows)
    {
        static const QList<Key> keys {
            { Qt::Key_Backspace, Qt::NoModifier },
            { Qt::Key_Delete, Qt::NoModifier },
            { Qt::Key_Home, Qt::NoModifier },
            { Qt::Key_End, Qt::NoModifier },
            { Qt::Key_Left, Qt::ShiftModifier },
            { Qt::Key_Right, Qt::NoModifier },
            { Qt::Key_Up, Qt::NoModifier },
            { Qt::Key_Down, Qt::NoModifier },
            { Qt::Key_Return, Qt::NoModifier },
            { Qt::Key_Enter, Qt::NoModifier },
            { Qt::Key_Escape, Qt::NoModifier },
            { Qt::Key_Tab, Qt::NoModifier },
            { Qt::Key_Space, Qt::NoModifier },
            { Qt::Key_Z, Qt::ControlModifier },
            { Qt::Key_Y, Qt::ControlModifier },
            { Qt::Key_X, Qt::ControlModifier },
            { Qt::Key_C, Qt::ControlModifier },
            { Qt::Key_K, Qt::ControlModifier },
            { Qt::Key_A, Qt::ControlModifier },
            { Qt::Key_T, Qt::ControlModifier },
            { Qt::Key_H, Qt::ControlModifier },
            { Qt::Key_R, Qt::ControlModifier },
            { Qt::Key_W, Qt::AltModifier },
        };
        // Now and then the key is one of a window's own shortcuts, pressed in that window.
        QList<std::pair<QWidget*, QKeyCombination>> shortcuts;
        for (QWidget* window : windows) {
            for (QAction* action : window->findChildren<QAction*>()) {
                if (action->isEnabled() && !action->shortcut().isEmpty())
                    shortcuts.append({ window, action->shortcut()[0] });
            }
            for (QAbstractButton* button : reachable<QAbstractButton>({ window })) {
                if (!button->shortcut().isEmpty())
                    shortcuts.append({ window, button->shortcut()[0] });
            }
        }
        QList<QWidget*> from = windows;
        Key key;
        if (!shortcuts.isEmpty() && chance(m_engine, 0.2)) {
            const auto& [window, combination] = pickOf(m_engine, shortcuts);
            from = { window };
            key = { combination.key(), combination.keyboardModifiers() };
        } else {
            key = pickOf(m_engine, keys);
        }
        QList<QWidget*> targets = editableFields(from);
        for (QAbstractButton* button : reachable<QAbstractButton>(from))
            targets.append(button);
        if (targets.isEmpty())
            return QString();
        return pressKey(pickOf(m_engine, targets), key);
    }

    QString Walk::pressKey(QWidget* target, Key key)
    {
        QWidget* receiver = target;
        if (qobject_cast<QComboBox*>(target) && key.key != Qt::Key_Up && key.key != Qt::Key_Down)
            receiver = keyTarget(target);
        else if (qobject_cast<QAbstractSpinBox*>(target))
            receiver = keyTarget(target);
        QWidget* window = target->window();
        activate(window);

        // A key that is a shortcut of the window counts as reached only once it has done its job:
        // its menu entry ran and opened its windows, or its button was pressed.
        const QKeySequence pressed(QKeyCombination(key.modifiers, key.key));
        QList<std::pair<QString, std::shared_ptr<bool>>> answers;
        QList<QMetaObject::Connection> connections;
        QPointer<QAbstractButton> animated;
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                auto ran = std::make_shared<bool>(false);
                connections.append(
                    QObject::connect(action, &QAction::triggered, [ran] { *ran = true; }));
                answers.append({ describe(action, window), ran });
            }
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isEnabled() && button->isVisible() && button->shortcut() == pressed) {
                auto clicked = std::make_shared<bool>(false);
                connections.append(QObject::connect(
                    button, &QAbstractButton::clicked, [clicked] { *clicked = true; }));
                answers.append({ describe(button), clicked });
                animated = button;
            }
        }

        QTest::keyClick(receiver, key.key, key.modifiers);
        // An access key presses its button a moment later; the timers of the windows are held, so
        // nothing else happens meanwhile.
        if (animated && animated->isDown()
            && !QTest::qWaitFor([&animated] { return !animated || !animated->isDown(); }))
            qWarning("the press of %s never landed", qPrintable(describe(animated)));
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        for (const auto& [name, done] : answers) {
            if (*done && shortcutDone(name, m_fixture.directory))
                reach(QStringLiteral("shortcut ") + name);
        }

        // Keys such as Backspace and Ctrl+Z change a field's text.
        typed(target);
        return QStringLiteral("key %1/%2 on ")
                   .arg(key.key, 0, 16)
                   .arg(static_cast<int>(key.modifiers), 0, 16)
            + describe(target);
    }

    QString Walk::pickEntry(const QList<QWidget*>& windows)
    {
        QList<QComboBox*> lists;
        for (QComboBox* list : reachable<QComboBox>(windows)) {
            if (list->count() > 0)
                lists.append(list);
        }
        if (lists.isEmpty())
            return QString();
        return pickEntry(pickOf(m_engine, lists));
    }

    QString Walk::pickEntry(QComboBox* list)
    {
        activate(list->window());
        reach(QStringLiteral("pick ") + describe(list));
        if (chance(m_engine, 0.3)) {
            // The closed list steps to the next or the previous entry and reports the pick.
            const bool down = chance(m_engine, 0.7);
            QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
            return (down ? QStringLiteral("key Down on ") : QStringLiteral("key Up on "))
                + describe(list);
        }
        const int index = below(m_engine, list->count());
        list->setCurrentIndex(index);
        emit list->activated(index);
        return QStringLiteral("pick ") + quoted(list->itemText(index)) + QStringLiteral(" in ")
            + describe(list);
    }

    QString Walk::clickButton(const QList<QWidget*>& windows)
    {
        const QList<QAbstractButton*> buttons = reachable<QAbstractButton>(windows);
        if (buttons.isEmpty())
            return QString();
        return clickButton(pickOf(m_engine, buttons));
    }

    QString Walk::clickButton(QAbstractButton* button)
    {
        activate(button->window());
        const QString what = QStringLiteral("click ") + describe(button);
        // Check and option buttons are hit on their indicator, at the left.
        const bool indicator
            = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        const QPoint where = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
        reach(QStringLiteral("click ") + describe(button));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
        return what;
    }

    QString Walk::triggerMenu(const QList<QWidget*>& windows)
    {
        QList<std::pair<QWidget*, QAction*>> entries;
        for (QWidget* window : windows) {
            for (QAction* action : menuEntries(window)) {
                // Exit ends the session; it has its own place in the walk.
                if (describe(action, window) != QLatin1String("FrmDamage.mnuExit"))
                    entries.append({ window, action });
            }
        }
        if (entries.isEmpty())
            return QString();
        const auto& [window, action] = pickOf(m_engine, entries);
        return triggerMenu(window, action);
    }

    QString Walk::triggerMenu(QWidget* window, QAction* action)
    {
        const QString what = QStringLiteral("menu ") + describe(action, window);
        reach(what);
        action->trigger();
        return what;
    }

    // A click on a tab's header, of a tab widget or of a roster's tab container, shows that page
    // and the fields on it.
    QString Walk::switchTab(const QList<QWidget*>& windows)
    {
        QList<QWidget*> headers;
        for (QTabBar* bar : reachable<QTabBar>(windows)) {
            if (bar->count() > 1)
                headers.append(bar);
        }
        for (TabContainer* container : reachable<TabContainer>(windows)) {
            for (int index = 0; index < container->count(); ++index) {
                const QString name = container->objectName() + QStringLiteral("_%1").arg(index);
                if (auto* header = container->findChild<QAbstractButton*>(name))
                    headers.append(header);
            }
        }
        if (headers.isEmpty())
            return QString();
        QWidget* header = pickOf(m_engine, headers);
        activate(header->window());
        if (auto* bar = qobject_cast<QTabBar*>(header)) {
            const int index = below(m_engine, bar->count());
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
            return QStringLiteral("tab %1 of ").arg(index) + describe(bar);
        }
        reach(QStringLiteral("click ") + describe(header));
        QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, header->rect().center());
        return QStringLiteral("tab ") + describe(header);
    }

    // Turns every stack the control lies in to the control's page, outermost first, with a click
    // on the page's tab as the user would.
    void Walk::showPageOf(QWidget* control)
    {
        QList<std::pair<QStackedWidget*, QWidget*>> pages;
        for (QWidget* page = control; page && !page->isWindow(); page = page->parentWidget()) {
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
                pages.prepend({ stack, page });
        }
        for (const auto& [stack, page] : pages) {
            const int index = stack->indexOf(page);
            if (stack->currentIndex() == index)
                continue;
            if (auto* container = qobject_cast<TabContainer*>(stack->parentWidget())) {
                const QString name = container->objectName() + QStringLiteral("_%1").arg(index);
                if (auto* header = container->findChild<QAbstractButton*>(name)) {
                    reach(QStringLiteral("click ") + describe(header));
                    QTest::mouseClick(
                        header, Qt::LeftButton, Qt::NoModifier, header->rect().center());
                }
            } else if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                QTabBar* bar = tabs->tabBar();
                QTest::mouseClick(
                    bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
            }
        }
    }

    QString Walk::tickTimer(const QList<QWidget*>& windows)
    {
        QList<QTimer*> timers;
        for (QWidget* window : windows) {
            for (QTimer* timer : window->findChildren<QTimer*>()) {
                if (!timer->objectName().isEmpty())
                    timers.append(timer);
            }
        }
        if (timers.isEmpty())
            return QString();
        QTimer* timer = pickOf(m_engine, timers);
        // The tick arrives as the timer's own event, as the event loop would deliver it; the timer
        // runs for that one tick only (see holdTimers).
        timer->start();
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        timer->stop();
        return QStringLiteral("tick ") + timer->parent()->objectName() + QLatin1Char('.')
            + timer->objectName();
    }

    QString Walk::closeWindow(const QList<QWidget*>& windows)
    {
        QList<QWidget*> others;
        for (QWidget* window : windows) {
            if (window->objectName() != QLatin1String("FrmDamage"))
                others.append(window);
        }
        if (others.isEmpty())
            return QString();
        QWidget* window = pickOf(m_engine, others);
        const QString what = QStringLiteral("close ") + window->objectName();
        window->close();
        return what;
    }

    // A user filling in a whole form: every text box of one window gets a number, then one of its
    // buttons is pressed. Random texts alone seldom make every input of a computation a number.
    QString Walk::fillWindow(const QList<QWidget*>& windows)
    {
        if (windows.isEmpty())
            return QString();
        QWidget* window = pickOf(m_engine, windows);
        activate(window);
        const QList<QWidget*> fields = editableFields({ window });
        // Half the time whole numbers that rise from field to field, as ranges are written.
        const bool rising = chance(m_engine, 0.5);
        int number = below(m_engine, 1000);
        for (QWidget* field : fields) {
            if (auto* line = qobject_cast<QLineEdit*>(field)) {
                line->selectAll();
                line->insert(rising ? QString::number(number) : randomNumber(m_engine));
                number += below(m_engine, 1000);
                typed(line);
            }
        }
        // Perhaps a choice among the window's options, then one of its commands.
        const QList<QRadioButton*> options = reachable<QRadioButton>({ window });
        if (!options.isEmpty() && chance(m_engine, 0.5)) {
            QRadioButton* option = pickOf(m_engine, options);
            reach(QStringLiteral("click ") + describe(option));
            option->click();
        }
        // The randomizer's End only closes it; clicks and the close step see to that.
        QList<QPushButton*> commands;
        for (QPushButton* button : reachable<QPushButton>({ window })) {
            if (!button->isCheckable() && describe(button) != QLatin1String("Form1.Command2"))
                commands.append(button);
        }
        if (!commands.isEmpty()) {
            QPushButton* command = pickOf(m_engine, commands);
            reach(QStringLiteral("click ") + describe(command));
            command->click();
        }
        return QStringLiteral("fill ") + window->objectName();
    }

    QString Walk::openWindow()
    {
        // The main window opens with the session and ends it when closed; every other window is
        // opened afresh as often as the walk likes.
        QList<EveryWindow::Opener> others = EveryWindow::openers();
        others.removeFirst();
        const EveryWindow::Opener& opener = pickOf(m_engine, others);
        opener.open(m_fixture.directory);
        return QStringLiteral("open ") + opener.tag;
    }

    QString Walk::reachTarget(const QString& target, bool& opened)
    {
        m_record.typed.clear();
        opened = false;
        // "kind window.name"
        const qsizetype space = target.indexOf(QLatin1Char(' '));
        const qsizetype dot = target.indexOf(QLatin1Char('.'), space + 1);
        if (space < 0 || dot < 0)
            return QString();
        const QString windowName = target.mid(space + 1, dot - space - 1);
        QWidget* window = m_fixture.directory.find(windowName);
        if (!window || !window->isVisible()) {
            // The main window only opens with a session. Any other is opened in a step of its
            // own, since the rules look at what a window holds when it opens.
            const int index = openerOfWindow().value(windowName, 0);
            if (index == 0)
                return QString();
            const EveryWindow::Opener opener = EveryWindow::openers().at(index);
            opener.open(m_fixture.directory);
            opened = true;
            return QStringLiteral("open ") + opener.tag;
        }
        const QString used = useTarget(window, target.left(space), target.mid(dot + 1));
        // What stands in the way of the target (a command not yet enabled by its inputs, say)
        // is most often cleared by a user filling in the window.
        return used.isEmpty() ? fillWindow({ window }) : used;
    }

    QString Walk::useTarget(QWidget* window, const QString& kind, const QString& name)
    {
        if (kind == QLatin1String("menu")) {
            for (QAction* action : menuEntries(window)) {
                if (action->objectName() == name)
                    return triggerMenu(window, action);
            }
            return QString();
        }
        if (kind == QLatin1String("shortcut")) {
            QKeyCombination combination;
            for (QAction* action : window->findChildren<QAction*>(name)) {
                if (action->isEnabled() && !action->shortcut().isEmpty())
                    combination = action->shortcut()[0];
            }
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>(name)) {
                showPageOf(button);
                if (button->isVisible() && button->isEnabled() && !button->shortcut().isEmpty())
                    combination = button->shortcut()[0];
            }
            if (combination.key() == Qt::Key_unknown)
                return QString();
            // Pressed on a button, since a text box takes some keys (Ctrl+A) as its own.
            QList<QWidget*> receivers;
            for (QAbstractButton* button : reachable<QAbstractButton>({ window }))
                receivers.append(button);
            if (receivers.isEmpty())
                receivers = editableFields({ window });
            if (receivers.isEmpty())
                return QString();
            return pressKey(pickOf(m_engine, receivers),
                { combination.key(), combination.keyboardModifiers() });
        }
        QWidget* control = window->findChild<QWidget*>(name);
        if (!control)
            return QString();
        showPageOf(control);
        if (!control->isVisible() || !control->isEnabled())
            return QString();
        if (kind == QLatin1String("type")) {
            if (!editableFields({ window }).contains(control))
                return QString();
            return chance(m_engine, 0.5) ? typeInto(control) : pasteInto(control);
        }
        if (auto* list = qobject_cast<QComboBox*>(control);
            list && kind == QLatin1String("pick") && list->count() > 0)
            return pickEntry(list);
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button && kind == QLatin1String("click"))
            return clickButton(button);
        return QString();
    }

    void Walk::typed(QWidget* field)
    {
        if (auto* line = qobject_cast<QLineEdit*>(keyTarget(field)))
            m_record.typed.insert(line, line->text());
    }

    QString Walk::step()
    {
        m_record.typed.clear();
        const QList<QWidget*> windows = openWindows();
        const int roll = below(m_engine, 100);
        QString what;
        if (roll < 20)
            what = typeInto(windows);
        else if (roll < 31)
            what = pasteInto(windows);
        else if (roll < 39)
            what = pressKey(windows);
        else if (roll < 53)
            what = pickEntry(windows);
        else if (roll < 71)
            what = clickButton(windows);
        else if (roll < 78)
            what = triggerMenu(windows);
        else if (roll < 82)
            what = switchTab(windows);
        else if (roll < 84)
            what = tickTimer(windows);
        else if (roll < 87)
            what = closeWindow(windows);
        else if (roll < 96)
            what = fillWindow(windows);
        else
            what = openWindow();
        return what.isEmpty() ? openWindow() : what;
    }

    // What the windows show, in a few characters: every text, check and visibility of every open
    // window in a fixed order, hashed. Two walks that did the same have the same fingerprints.
    QString fingerprint(const UiFixture& fixture)
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const auto add = [&hash](const QString& text) {
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()),
                text.size() * qsizetype(sizeof(QChar))));
            hash.addData(QByteArrayView("\0", 1));
        };
        for (QWidget* window : openWindows()) {
            add(window->objectName());
            add(window->windowTitle());
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (auto* line = qobject_cast<QLineEdit*>(widget))
                    add(line->text());
                else if (auto* label = qobject_cast<QLabel*>(widget))
                    add(label->text());
                else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    add(button->text() + QString::number(button->isChecked()));
                else if (auto* text = qobject_cast<QTextEdit*>(widget))
                    add(text->toPlainText());
                else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
                    add(plain->toPlainText());
                else if (auto* log = qobject_cast<LogView*>(widget))
                    add(log->toPlainText());
                else
                    continue;
                add(QString::number(widget->isVisible()));
            }
        }
        add(QString::number(fixture.random.drawCount()));
        for (const auto& message : fixture.messages.messages)
            add(message.text);
        return QString::fromLatin1(hash.result().toHex().left(12));
    }

} // namespace

namespace {

    // How often a step of the random walk gives its turn to a target not yet reached.
    constexpr int targetEvery = 10;
    // The main window's Exit, as the walk names it.
    const QString exitEntry = QStringLiteral("menu FrmDamage.mnuExit");
    // How many turns each target still unreached after the walk gets in the closing sweep.
    constexpr int sweepTurns = 4;

    // Everything the walk must reach, in a fixed order; the main window's Exit ends a session and
    // is reached by the endings the sessions take in turn.
    QStringList walkTargets()
    {
        QStringList targets = everyControl().values();
        // Found now, while no session runs.
        openerOfWindow();
        settle();
        targets.removeAll(exitEntry);
        targets.sort();
        return targets;
    }

    // Hands out the targets not yet reached, each in its turn, round and round.
    class TargetTurns {
    public:
        TargetTurns(QStringList targets, const Reached& reached)
            : m_targets(std::move(targets))
            , m_reached(reached)
        {
        }

        // The next target not yet reached, or an empty text once all are.
        QString next()
        {
            if (m_again) {
                m_again = false;
                const QString& target = m_targets[m_last];
                if (!m_reached.contains(target))
                    return target;
            }
            for (qsizetype tried = 0; tried < m_targets.size(); ++tried) {
                m_last = m_cursor;
                const QString& target = m_targets[m_cursor];
                m_cursor = (m_cursor + 1) % m_targets.size();
                if (!m_reached.contains(target))
                    return target;
            }
            return QString();
        }

        // The target just handed out comes next again.
        void again() { m_again = true; }

        qsizetype unreached() const
        {
            return std::count_if(m_targets.begin(), m_targets.end(),
                [this](const QString& target) { return !m_reached.contains(target); });
        }

    private:
        QStringList m_targets;
        const Reached& m_reached;
        qsizetype m_cursor = 0;
        qsizetype m_last = 0;
        bool m_again = false;
    };

} // namespace

void walk(const Options& options, Reached& allReached)
{
    // What this walk has reached decides its targets' turns, so that the walk depends on its seed
    // alone and not on what earlier walks reached.
    Reached reached;
    Engine engine(options.seed);
    TargetTurns turns(walkTargets(), reached);
    QStringList lastSteps;
    const auto report = [&](const QString& failure) {
        return QStringLiteral("%1\nreplay with DK_WALK_SEED=%2; the last steps were:\n  %3")
            .arg(failure)
            .arg(options.seed)
            .arg(lastSteps.join(QStringLiteral("\n  ")));
    };
    enum class Ending { None, CloseMain, Exit };
    int done = 0;
    int session = 0;

    // One run of the program: budget steps, every targetTurn-th of them a target's turn, ended as
    // ending says.
    const auto runSession = [&](int budget, Ending ending, int targetTurn) {
        const int endStep = budget / 2 + below(engine, std::max(1, budget / 2));
        auto fixture = std::make_unique<UiFixture>();
        StepRecord state;
        const Rules rules = options.sessionRules();
        const auto refill = [&] {
            if (fixture->random.remaining() >= 16)
                return;
            QList<float> draws;
            std::uniform_real_distribution<float> draw(0.0f, 1.0f);
            for (int i = 0; i < 1024; ++i)
                draws.append(std::min(draw(engine), std::nextafter(1.0f, 0.0f)));
            fixture->random.script(draws);
            state.script = draws;
            state.scriptStart = fixture->random.drawCount();
        };
        MainWindow* main = fixture->directory.showMain();
        QVERIFY(main);
        QString what = QStringLiteral("start");
        for (int i = 0; i < budget; ++i, ++done) {
            refill();
            holdTimers(openWindows());
            // A session of targets' turns alone ends once the last of them is reached.
            const bool ends = i == endStep || (targetTurn == 1 && turns.unreached() == 0);
            if (ends && targetTurn == 1 && ending == Ending::None)
                break;
            if (ends && ending == Ending::CloseMain && fixture->directory.find("FrmDamage")) {
                what = QStringLiteral("close FrmDamage");
                fixture->directory.find("FrmDamage")->close();
            } else if (ends && ending == Ending::Exit && fixture->directory.find("FrmDamage")) {
                auto* exit = fixture->directory.find("FrmDamage")->findChild<QAction*>("mnuExit");
                QVERIFY(exit);
                reached.insert(exitEntry);
                exit->trigger();
                settle();
                if (options.trace)
                    options.trace->append(QStringLiteral("%1.%2 menu mnuExit").arg(session).arg(i));
                QVERIFY2(
                    fixture->exitCount == 1, qPrintable(report("Exit did not end the program")));
                QVERIFY2(openWindows().isEmpty(), qPrintable(report("a window outlived Exit")));
                for (const QString name : { "FrmDamage", "Tab1", "Tab2", "Acc", "CH", "Form1" })
                    QVERIFY2(!fixture->directory.find(name), qPrintable(report(name)));
                ++done;
                break;
            } else {
                state.drawsBefore = fixture->random.drawCount();
                Walk walk(engine, *fixture, state, reached);
                what.clear();
                if ((i + 1) % targetTurn == 0) {
                    const QString target = turns.next();
                    bool opened = false;
                    if (!target.isEmpty())
                        what = walk.reachTarget(target, opened);
                    if (opened)
                        turns.again();
                    if (!what.isEmpty())
                        what = QStringLiteral("(for %1) ").arg(target) + what;
                }
                if (what.isEmpty())
                    what = walk.step();
            }
            settle();
            state.drawsAfter = fixture->random.drawCount();
            lastSteps.append(QStringLiteral("%1.%2 %3").arg(session).arg(i).arg(what));
            if (lastSteps.size() > reportedSteps)
                lastSteps.removeFirst();
            if (options.trace)
                options.trace->append(
                    lastSteps.last() + QStringLiteral(" -> ") + fingerprint(*fixture));
            const QString failure = rules(*fixture, state);
            QVERIFY2(failure.isEmpty(), qPrintable(report(failure)));
            // Boxes are only checked once; keep the record short.
            fixture->messages.messages.clear();
        }
        fixture.reset();
        settle();
        ++session;
    };

    while (done < options.steps) {
        // How a session ends takes turns: it runs out of steps, its main window is closed with
        // the close box, or Exit ends it.
        const int budget = std::min(stepsPerSession, options.steps - done);
        runSession(budget, static_cast<Ending>(session % 3), targetEvery);
        if (QTest::currentTestFailed()) {
            allReached.unite(reached);
            return;
        }
    }
    // What the walk left unreached gets turn after turn, in a session of its own, so that every
    // target is reached whatever the seed.
    // The session ends by Exit, which a walk of one session has not reached.
    const qsizetype left = turns.unreached();
    if (left > 0 || !reached.contains(exitEntry)) {
        if (left > 0)
            qInfo("the walk left %lld controls to the closing sweep", qlonglong(left));
        runSession(int(left) * sweepTurns + 1, Ending::Exit, 1);
    }
    allReached.unite(reached);
}

Reached everyControl()
{
    UiFixture fixture;
    for (const EveryWindow::Opener& opener : EveryWindow::openers())
        opener.open(fixture.directory);
    Reached all;
    const auto add = [&all](const QString& kind, const QObject* object, const QWidget* window) {
        if (isProgramControl(object))
            all.insert(kind + QLatin1Char(' ') + describe(object, window));
    };
    for (QWidget* window : openWindows()) {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly() && !isInnerEdit(edit))
                add(QStringLiteral("type"), edit, window);
        }
        for (QTextEdit* edit : window->findChildren<QTextEdit*>()) {
            if (!edit->isReadOnly())
                add(QStringLiteral("type"), edit, window);
        }
        for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
            if (!edit->isReadOnly())
                add(QStringLiteral("type"), edit, window);
        }
        for (QAbstractSpinBox* spin : window->findChildren<QAbstractSpinBox*>()) {
            if (!spin->isReadOnly())
                add(QStringLiteral("type"), spin, window);
        }
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (list->isEditable())
                add(QStringLiteral("type"), list, window);
            if (list->count() > 0)
                add(QStringLiteral("pick"), list, window);
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            add(QStringLiteral("click"), button, window);
            if (!button->shortcut().isEmpty())
                add(QStringLiteral("shortcut"), button, window);
        }
        for (QAction* action : menuEntries(window)) {
            add(QStringLiteral("menu"), action, window);
            if (!action->shortcut().isEmpty())
                add(QStringLiteral("shortcut"), action, window);
        }
    }
    fixture.directory.find("FrmDamage")->findChild<QAction*>("mnuExit")->trigger();
    return all;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString quoted(const QString& text) { return QLatin1Char('"') + text.left(40) + QLatin1Char('"'); }

} // namespace RandomWalk
