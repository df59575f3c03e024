#include "tests/support/everywindow.h"
#include "tests/support/uifixture.h"
#include "ui/widgets/tabcontainer.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>

// In every window the controls a user types into, picks in or presses lie side by side: a
// control that lies partly over another hides the other's edge or caption and takes clicks
// meant for it. Only where the layout puts one deliberately over another may they overlap.
namespace {

// Controls the user acts on, and the frames and tab areas that hold them.
bool takesInput(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QAbstractScrollArea*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QGroupBox*>(widget)
        || qobject_cast<const TabContainer*>(widget) || qobject_cast<const QTabWidget*>(widget);
}

struct Overlay {
    const char* window;
    const char* upper;
    const char* lower;
};

// Where one control lies over another on purpose, by window and objectName.
constexpr std::array overlays {
    // The move frame covers the top of the outer frame, which holds the counters below it.
    Overlay { "Acc", "moveFrame", "outerFrame" },
    // The notes box sits over the foot of the attacking frame and of the results frame.
    Overlay { "FrmDamage", "Text1", "Frame1" },
    Overlay { "FrmDamage", "Text1", "Frame5" },
    // The results frame, which has no caption, reaches under the frames on either side of it.
    Overlay { "FrmDamage", "Frame5", "Frame1" },
    Overlay { "FrmDamage", "Frame2", "Frame5" },
    Overlay { "FrmDamage", "Frame3", "Frame5" },
    Overlay { "FrmDamage", "Frame4", "Frame5" },
    // The Credits button stands over the tab area, right of the last header.
    Overlay { "Tab1", "Command1", "SSTab1" },
    Overlay { "Tab2", "Command1", "SSTab1" },
};

bool isOverlay(const QWidget* a, const QWidget* b)
{
    const QString window = a->window()->objectName();
    return std::any_of(overlays.begin(), overlays.end(), [&](const Overlay& overlay) {
        const auto is = [](const QWidget* widget, const char* name) {
            return widget->objectName() == QLatin1String(name);
        };
        return window == QLatin1String(overlay.window)
            && ((is(a, overlay.upper) && is(b, overlay.lower))
                || (is(a, overlay.lower) && is(b, overlay.upper)));
    });
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Every pair of visible input controls with the same parent that overlap, one line a pair.
QStringList overlaps(QWidget* window)
{
    QList<QWidget*> parents { window };
    parents << window->findChildren<QWidget*>();
    QStringList found;
    for (QWidget* parent : std::as_const(parents)) {
        QList<QWidget*> inputs;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Qt's own parts of a control are laid out by the control.
            if (child->isVisible() && !child->objectName().isEmpty()
                && !child->objectName().startsWith(QLatin1String("qt_")) && takesInput(child))
                inputs.append(child);
        }
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            for (qsizetype j = i + 1; j < inputs.size(); ++j) {
                // Frames and buttons that meet share the line of their edges, a pixel wide.
                const QRect shared = inputs[i]->geometry() & inputs[j]->geometry();
                const bool edge = shared.width() <= 1 || shared.height() <= 1;
                if (!shared.isEmpty() && !edge && !isOverlay(inputs[i], inputs[j]))
                    found << QStringLiteral("%1 and %2 overlap at %3")
                                 .arg(EveryWindow::path(inputs[i]), EveryWindow::path(inputs[j]),
                                     rectText(shared));
            }
        }
    }
    return found;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void noControlsOverlap_data();
    void noControlsOverlap();
    void everyOverlayIsThere();
};

void TestLayout::noControlsOverlap_data() { EveryWindow::addOpenerRows(); }

void TestLayout::noControlsOverlap()
{
    QFETCH(int, opener);
    EveryWindow::checkEveryPage(opener, overlaps, QStringLiteral("pairs of controls overlap"));
}

// An exception that no longer matches two overlapping controls would hide a new overlap of
// the same names.
void TestLayout::everyOverlayIsThere()
{
    UiFixture fixture;
    for (const EveryWindow::Opener& opener : EveryWindow::openers())
        opener.open(fixture.directory);
    for (const Overlay& overlay : overlays) {
        const QString name = QStringLiteral("%1: %2 over %3")
                                 .arg(QLatin1String(overlay.window), QLatin1String(overlay.upper),
                                     QLatin1String(overlay.lower));
        QWidget* window = fixture.directory.find(QLatin1String(overlay.window));
        QVERIFY2(window, qPrintable(name));
        const auto* upper = window->findChild<QWidget*>(QLatin1String(overlay.upper));
        const auto* lower = window->findChild<QWidget*>(QLatin1String(overlay.lower));
        QVERIFY2(upper && lower, qPrintable(name));
        QCOMPARE(upper->parentWidget(), lower->parentWidget());
        QVERIFY2(upper->geometry().intersects(lower->geometry()), qPrintable(name));
        // The one lies over the other: it comes later among their parent's children.
        const QObjectList siblings = upper->parentWidget()->children();
        QVERIFY2(siblings.indexOf(upper) > siblings.indexOf(lower), qPrintable(name));
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
