#include "tests/support/everywindow.h"
#include "tests/support/uifixture.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

// A screen reader names each control the keyboard can reach: by the control's accessible
// name, by the label whose buddy it is, or, for a button, by its caption.
namespace {

// What the screen reader calls the control; empty when it has no name.
QString spokenName(QWidget* widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (!control)
        return QString();
    // The frame a control sits in is a label of it too, but it names the group, not the
    // control.
    for (const auto& [label, relation] : control->relations(QAccessible::Label)) {
        if (!qobject_cast<QLabel*>(label->object()))
            continue;
        const QString caption = label->text(QAccessible::Name);
        if (!caption.isEmpty())
            return caption;
    }
    // A button speaks its caption. Text fields and lists are left out on purpose: their
    // "name" would be the text typed into them.
    if (qobject_cast<QAbstractButton*>(widget))
        return control->text(QAccessible::Name);
    if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        QStringList tabs;
        for (int index = 0; index < bar->count(); ++index)
            tabs << bar->tabText(index);
        return tabs.contains(QString()) ? QString() : tabs.join(QLatin1Char(' '));
    }
    return QString();
}

// A list's or a spin box's own line edit is spoken as part of it.
bool isPartOfAnother(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QLineEdit*>(widget)
        && (qobject_cast<const QComboBox*>(parent)
            || qobject_cast<const QAbstractSpinBox*>(parent));
}

QStringList unnamedInputs(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)
            || isPartOfAnother(widget))
            continue;
        if (spokenName(widget).isEmpty())
            unnamed << EveryWindow::path(widget);
    }
    return unnamed;
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void everyInputIsNamed_data();
    void everyInputIsNamed();
    void mainWindowNames_data();
    void mainWindowNames();
};

void TestAccessibleNames::everyInputIsNamed_data()
{
    QTest::addColumn<int>("opener");
    const QList<EveryWindow::Opener> openers = EveryWindow::openers();
    for (qsizetype i = 0; i < openers.size(); ++i)
        QTest::newRow(qPrintable(openers[i].tag)) << int(i);
}

void TestAccessibleNames::everyInputIsNamed()
{
    QFETCH(int, opener);
    UiFixture fixture;
    EveryWindow::openers().at(opener).open(fixture.directory);
    const QList<QWidget*> windows = EveryWindow::openWindows();
    QVERIFY(!windows.isEmpty());

    QStringList unnamed;
    for (QWidget* window : windows)
        EveryWindow::forEachPage(window, [&] { unnamed << unnamedInputs(window); });
    unnamed.removeDuplicates();
    for (const QString& line : std::as_const(unnamed))
        qWarning().noquote() << line << "has no accessible name";
    QVERIFY2(unnamed.isEmpty(),
        qPrintable(QStringLiteral("%1 inputs have no name, listed above").arg(unnamed.size())));
}

void TestAccessibleNames::mainWindowNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("field under its label") << "attack"
                                           << "Pokémon's Attack Stat";
    QTest::newRow("field beside its label") << "succ"
                                            << "Chance of succ.";
    QTest::newRow("list under its label")
        << "c1"
        << "Select attack (instead of base damage and attack type)";
    QTest::newRow("result box") << "critical"
                                << "Critical";
    QTest::newRow("attacker's first type") << "poke1"
                                           << "Attacking Pokémon Type 1";
    QTest::newRow("defender's second type") << "poke22"
                                            << "Defending Pokémon Type 2";
    QTest::newRow("notes box") << "Text1"
                               << "Notes";
    QTest::newRow("button by its caption") << "Work"
                                           << "Work";
}

void TestAccessibleNames::mainWindowNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    UiFixture fixture;
    QWidget* window = fixture.directory.showMain();
    auto* widget = fixture.child<QWidget>(window, control);
    QVERIFY(widget);
    QCOMPARE(spokenName(widget), name);
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
