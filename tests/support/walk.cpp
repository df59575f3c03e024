#include "tests/support/walk.h"

#include "tests/support/everywindow.h"
#include "tests/support/typing.h"
#include "tests/support/uifixture.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/mainwindow.h"

#include <QAbstractButton>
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
#include <QTabBar>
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

    // A widget the user can type into: the target of key events, or nullptr.
    QList<QWidget*> editableFields(const QList<QWidget*>& windows)
    {
        QList<QWidget*> fields;
        for (QLineEdit* edit : reachable<QLineEdit>(windows)) {
            // A list's own line edit is reached through the list.
            if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget()))
                fields.append(edit);
        }
        for (QComboBox* list : reachable<QComboBox>(windows)) {
            if (list->isEditable())
                fields.append(list);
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
        if (auto* list = qobject_cast<QComboBox*>(field))
            list->lineEdit()->selectAll();
        else if (auto* edit = qobject_cast<QLineEdit*>(field))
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

        // Returns what the step did, for the failure report.
        QString step();

    private:
        QString typeInto(const QList<QWidget*>& windows);
        QString pasteInto(const QList<QWidget*>& windows);
        QString pressKey(const QList<QWidget*>& windows);
        QString pickEntry(const QList<QWidget*>& windows);
        QString clickButton(const QList<QWidget*>& windows);
        QString triggerMenu(const QList<QWidget*>& windows);
        QString switchTab(const QList<QWidget*>& windows);
        QString tickTimer(const QList<QWidget*>& windows);
        QString closeWindow(const QList<QWidget*>& windows);
        QString openWindow();
        QString fillWindow(const QList<QWidget*>& windows);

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

    QString describe(const QWidget* widget)
    {
        if (widget->isWindow())
            return widget->objectName();
        return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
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
        QWidget* field = pickOf(m_engine, fields);
        activate(field->window());
        if (chance(m_engine, 0.6))
            selectAll(field);
        const QString text = randomText(m_engine, listWords(windows)).left(24);
        QWidget* target = field;
        if (auto* list = qobject_cast<QComboBox*>(field))
            target = list->lineEdit();
        reach(QStringLiteral("type ") + describe(field));
        typeText(target, text);
        typed(field);
        return QStringLiteral("type ") + quoted(text) + QStringLiteral(" into ") + describe(field);
    }

    QString Walk::pasteInto(const QList<QWidget*>& windows)
    {
        const QList<QWidget*> fields = editableFields(windows);
        if (fields.isEmpty())
            return QString();
        QWidget* field = pickOf(m_engine, fields);
        activate(field->window());
        const QString text = randomPasteText(m_engine, listWords(windows));
        selectAll(field);
        QWidget* target = field;
        if (auto* list = qobject_cast<QComboBox*>(field))
            target = list->lineEdit();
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
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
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
        // Now and then the key is one of a window's own shortcuts, pressed in that window, so that
        // every shortcut gets its turn whatever the seed.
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
        QWidget* target = pickOf(m_engine, targets);
        QWidget* receiver = target;
        if (auto* list = qobject_cast<QComboBox*>(target);
            list && key.key != Qt::Key_Up && key.key != Qt::Key_Down)
            receiver = list->lineEdit();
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
                answers.append({ describe(window) + QLatin1Char('.') + action->objectName(), ran });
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
        QComboBox* list = pickOf(m_engine, lists);
        activate(list->window());
        if (chance(m_engine, 0.3)) {
            // The closed list steps to the next or the previous entry and reports the pick.
            const bool down = chance(m_engine, 0.7);
            reach(QStringLiteral("pick ") + describe(list));
            QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
            return (down ? QStringLiteral("key Down on ") : QStringLiteral("key Up on "))
                + describe(list);
        }
        const int index = below(m_engine, list->count());
        reach(QStringLiteral("pick ") + describe(list));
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
        QAbstractButton* button = pickOf(m_engine, buttons);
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
        QList<QAction*> entries;
        for (QWidget* window : windows) {
            for (QAction* action : menuEntries(window)) {
                // Exit ends the session; it has its own place in the walk.
                if (action->objectName() != QLatin1String("mnuExit"))
                    entries.append(action);
            }
        }
        if (entries.isEmpty())
            return QString();
        QAction* action = pickOf(m_engine, entries);
        const QString what = QStringLiteral("menu ") + action->objectName();
        reach(QStringLiteral("menu ") + action->objectName());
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

    void Walk::typed(QWidget* field)
    {
        if (auto* list = qobject_cast<QComboBox*>(field))
            field = list->lineEdit();
        if (auto* line = qobject_cast<QLineEdit*>(field))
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

void walk(const Options& options, Reached& reached)
{
    Engine engine(options.seed);
    QStringList lastSteps;
    const auto report = [&](const QString& failure) {
        return QStringLiteral("%1\nreplay with DK_WALK_SEED=%2; the last steps were:\n  %3")
            .arg(failure)
            .arg(options.seed)
            .arg(lastSteps.join(QStringLiteral("\n  ")));
    };
    int done = 0;
    int session = 0;
    while (done < options.steps) {
        // Each session is one run of the program; how it ends takes turns: it runs out of
        // steps, its main window is closed with the close box, or Exit ends it.
        const int budget = std::min(stepsPerSession, options.steps - done);
        enum class Ending { None, CloseMain, Exit };
        const auto ending = static_cast<Ending>(session % 3);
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
            if (i == endStep && ending == Ending::CloseMain
                && fixture->directory.find("FrmDamage")) {
                what = QStringLiteral("close FrmDamage");
                fixture->directory.find("FrmDamage")->close();
            } else if (i == endStep && ending == Ending::Exit
                && fixture->directory.find("FrmDamage")) {
                auto* exit = fixture->directory.find("FrmDamage")->findChild<QAction*>("mnuExit");
                QVERIFY(exit);
                reached.insert(QStringLiteral("menu mnuExit"));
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
                what = Walk(engine, *fixture, state, reached).step();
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
    }
    QVERIFY(done >= options.steps);
}

Reached everyControl()
{
    UiFixture fixture;
    fixture.directory.showMain();
    fixture.directory.showRosters();
    fixture.directory.showAccuracy();
    fixture.directory.showCriticalHit();
    fixture.directory.showRandomizer();
    Reached all;
    const auto type
        = [&all](QWidget* field) { all.insert(QStringLiteral("type ") + describe(field)); };
    for (QWidget* window : openWindows()) {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget()))
                type(edit);
        }
        for (QTextEdit* edit : window->findChildren<QTextEdit*>()) {
            if (!edit->isReadOnly())
                type(edit);
        }
        for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
            if (!edit->isReadOnly())
                type(edit);
        }
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (list->isEditable())
                type(list);
            if (list->count() > 0)
                all.insert(QStringLiteral("pick ") + describe(list));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // Qt's own parts, such as the menu bar's overflow arrow, are not the program's.
            if (!button->objectName().startsWith(QLatin1String("qt_")))
                all.insert(QStringLiteral("click ") + describe(button));
        }
        for (QAction* action : menuEntries(window)) {
            all.insert(QStringLiteral("menu ") + action->objectName());
            if (!action->shortcut().isEmpty())
                all.insert(QStringLiteral("shortcut ") + describe(window) + QLatin1Char('.')
                    + action->objectName());
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->shortcut().isEmpty())
                all.insert(QStringLiteral("shortcut ") + describe(button));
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
