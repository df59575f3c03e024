#pragma once

#include "io/battlehistory.h"
#include "io/battlerecord.h"
#include "ui/services/uicontext.h"
#include "ui/windows/battlerecords.h"
#include "ui/windows/rosterwindow.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class BattleWindow;
class WindowDirectory;

// The battle the Battle Round shows as a document: the file it was opened from or saved to,
// whether it holds changes not saved yet, its undo history, and every command of the window's
// menus that reads or writes a battle or a team. No battle is lost without the user saying so:
// each way that would lose unsaved changes asks first.
class BattleDocument : public QObject {
    Q_OBJECT
public:
    BattleDocument(BattleWindow& window, WindowDirectory& windows, const UiContext& context);

    static QString saveQuestion() { return QStringLiteral("Save the changes to this battle?"); }

    QString path() const { return m_path; }
    bool isModified() const { return m_modified; }

    void newBattle();
    void openBattle();
    // Opens the file, after asking about unsaved changes; false when nothing was opened.
    bool openFile(const QString& path);
    // A battle read elsewhere (the command line), shown as the one saved at path.
    void take(const BattleRecord& battle, const QString& path);
    bool save();
    bool saveAs();

    // Asks about unsaved changes, saving when the user says so; false: keep the battle.
    bool mayDiscard();

    void undo();
    void redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

    void pasteTeam(RosterWindow::Trainer trainer);
    void importTeam(RosterWindow::Trainer trainer);
    void copyTeam(RosterWindow::Trainer trainer);
    void exportTeam(RosterWindow::Trainer trainer);

    enum class LogFormat { Plain, BBCode, Markdown };
    void copyLog(LogFormat format) const;

    BattleRecord record() const { return m_records.read(); }

signals:
    void historyChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* window);
    void changed();
    void setModified(bool modified);
    void refreshTitle();
    void apply(const BattleRecord& battle);
    void step(const BattleRecord& before, const QString& label);
    void turnStep();
    void cleanNow();
    bool saveTo(const QString& path);
    void readTeam(RosterWindow::Trainer trainer, const QString& text, const QString& source);
    std::optional<QString> teamText(RosterWindow::Trainer trainer);
    void tell(const QString& message) const;

    BattleWindow& m_window;
    UiContext m_context;
    BattleRecords m_records;
    BattleHistory m_history;
    QString m_path;
    bool m_modified = false;
    bool m_applying = false;
    bool m_shown = false;
    // The battle as last saved or opened, its log kept as a digest: a long log is not kept twice.
    struct CleanBattle {
        BattleRecord battle; // its log empty
        QByteArray logDigest;
        static CleanBattle of(const BattleRecord& battle);
        bool matches(const BattleRecord& battle) const;
        static QByteArray digest(const QString& log);
    };
    std::optional<CleanBattle> m_clean;
    std::optional<BattleRecord> m_turnBefore;
    // The log as a revision and a length: the log of the battle the last step left, when the
    // history has it so, and the log before the turn being played.
    struct LogMark {
        quint64 revision = 0;
        qint64 length = -1;
        bool operator==(const LogMark&) const = default;
    };
    LogMark logMark() const;
    LogMark m_stepLog;
    LogMark m_turnLog;
};
