#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class QStackedWidget;

// A tab container whose headers can run over several rows, which QTabWidget cannot do. The
// headers are checkable buttons named after the container (`name_0`, `name_1`, ...), laid out
// row by row over a stack of pages; the first page is shown at the start.
class TabContainer : public QWidget {
    Q_OBJECT
public:
    TabContainer(const QString& name, int tabCount, int tabsPerRow, QWidget* parent = nullptr);

    int count() const;
    QWidget* page(int index) const;

    void setTabCaption(int index, const QString& caption);
    QString tabCaption(int index) const;

    // The index of a page, or -1 for a widget that is none.
    int indexOf(const QWidget* page) const;

    int currentIndex() const;
    void setCurrentIndex(int index);

    // Where the pages' own top left corner lies in the container; children of a page are
    // placed relative to it.
    QPoint pageOrigin() const;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int rowCount() const;
    void layoutParts();
    void announceSelection(int index);

    int m_tabsPerRow;
    QList<QPushButton*> m_headers;
    QButtonGroup* m_headerGroup;
    QStackedWidget* m_stack;
};
