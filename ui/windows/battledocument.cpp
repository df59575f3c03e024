/*
 * Keeps the battle shown in the main window and the trainers' sheets in step with a file on disk
 * and an undo history. Edits reach it through signals of the watched controls and set the modified
 * mark, except while m_applying says the program itself is writing to them. Commands such as New
 * Battle and Import Team read the whole battle as a record, change a copy, apply it to the windows
 * and then record the step, in that order. A played turn is recorded between two signals of the
 * main window, with only its new log text where the history allows. Loading and saving leave a
 * clean copy, which undo and redo compare against to decide whether changes are unsaved.
 */
#include "ui/windows/battledocument.h"

#include "io/battledice.h"
#include "io/battlefile.h"
#include "io/battlelogexport.h"
#include "io/battlerecordmerge.h"
#include "io/teamtextreader.h"
#include "io/teamtextsyntax.h"
#include "io/teamtextwriter.h"
#include "ui/services/damageclipboard.h"
#include "ui/services/filedialogservice.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/literaltext.h"
#include "ui/widgets/logview.h"
#include "ui/windows/battlelogview.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/rosterrecords.h"
#include "ui/windows/windowdirectory.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSpinBox>
#include <QStringDecoder>

namespace {

const QString battleFilter()
{
    return QStringLiteral("Battles (*.%1);;All files (*)").arg(QLatin1String(BattleFile::suffix));
}

const QString teamFilter() { return QStringLiteral("Team texts (*.txt);;All files (*)"); }

// Zero-based, to index the record's trainers; trainerText() adds 1 for what the user reads, so
// Trainer::Two is index 1 and "Trainer 2".
int indexOf(RosterWindow::Trainer trainer) { return trainer == RosterWindow::Trainer::One ? 0 : 1; }

QString trainerText(RosterWindow::Trainer trainer)
{
    return QStringLiteral("Trainer %1").arg(indexOf(trainer) + 1);
}

// The name a message gives a file: its own name, as the user knows it from the dialog.
QString shownName(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

BattleDocument::BattleDocument(
    BattleWindow& window, WindowDirectory& windows, const UiContext& context)
    : QObject(&window)
    , m_window(window)
    , m_context(context)
    , m_records(window, windows, context)
{
    // A turn only adds to the log: its step is taken without the log's text.
    connect(&window, &BattleWindow::turnStarting, this, [this] {
        m_turnBefore = m_records.read(false);
        m_turnLog = logMark();
    });
    // The record is dropped once used, so a turnResolved with no turnStarting before it makes no
    // step.
    connect(&window, &BattleWindow::turnResolved, this, [this] {
        if (m_turnBefore)
            turnStep();
        m_turnBefore.reset();
    });
    // The filter sees the main window's first Show and its Close before the window itself does.
    window.installEventFilter(this);
    watch(&window);
    // Sheets that are already open are watched here; those opened later come through the opened
    // signal below.
    for (const RosterWindow::Trainer trainer :
        { RosterWindow::Trainer::One, RosterWindow::Trainer::Two }) {
        if (RosterWindow* sheet = m_records.sheet(trainer))
            watch(sheet);
    }
    connect(&windows, &WindowDirectory::opened, this, [this](QWidget* opened) {
        if (qobject_cast<RosterWindow*>(opened))
            watch(opened);
    });
    refreshTitle();
}

// Connects the controls that exist at the time of the call, at whatever depth; a control added
// later, or a line made editable later, is not heard. The window must therefore be fully built
// first.
void BattleDocument::watch(QWidget* window)
{
    // Whatever a user or a turn changes in the battle's windows is a change to the battle.
    const auto mark = [this] { changed(); };
    for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
        if (!line->isReadOnly())
            connect(line, &QLineEdit::textChanged, this, mark);
    }
    for (QComboBox* list : window->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentTextChanged, this, mark);
    for (QSpinBox* spin : window->findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, mark);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, mark);
    }
    for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>())
        connect(text, &QPlainTextEdit::textChanged, this, mark);
    for (LogView* log : window->findChildren<LogView*>())
        connect(log, &LogView::textChanged, this, mark);
    // The main window's own title is left out because refreshTitle() sets it: a save under a new
    // name would otherwise mark the battle as changed again.
    if (window != &m_window) {
        connect(window, &QWidget::windowTitleChanged, this, mark);
        // A sheet closed with its close box takes its Pokémon with it.
        connect(window, &QObject::destroyed, this, mark);
    }
}

void BattleDocument::changed()
{
    if (!m_applying)
        setModified(true);
}

// An unchanged mark returns before the title is touched, so code that changes m_path under the
// same mark has to call refreshTitle() itself.
void BattleDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    refreshTitle();
}

// Qt shows "[*]" in a title as the modified marker, or as nothing while the window is unmodified.
// A changed battle without a file reads "Battle Round[*]"; with a file the name comes first, as in
// "duel.txt[*] - Battle Round". The title is set before the flag because Qt expects the
// placeholder to be there when the flag goes up.
void BattleDocument::refreshTitle()
{
    const QString program = QStringLiteral("Battle Round");
    if (m_path.isEmpty())
        m_window.setWindowTitle(m_modified ? program + QStringLiteral("[*]") : program);
    else
        m_window.setWindowTitle(
            LiteralText::forWindowTitle(shownName(m_path)) + QStringLiteral("[*] - ") + program);
    m_window.setWindowModified(m_modified);
}

// Filling the controls fires the signals connected in watch(); the flag makes changed() ignore
// them. It is a plain bool, not a counter, so a call from inside another m_applying section would
// end that section early.
void BattleDocument::apply(const BattleRecord& battle)
{
    m_applying = true;
    m_records.apply(battle);
    m_applying = false;
}

// Call it after the change is in the windows: the state after the step is read from them here, and
// only the state before is passed in. The mark then tells turnStep() which log the history ends
// with.
void BattleDocument::step(const BattleRecord& before, const QString& label)
{
    m_history.record(before, record(), label);
    m_stepLog = logMark();
    emit historyChanged();
}

// Both records are read without their log, and the log is handled apart, so a long battle need not
// copy its whole text for each turn.
void BattleDocument::turnStep()
{
    const QString label = QStringLiteral("Resolve Turn");
    const BattleLogView& log = m_window.log();
    const LogMark now = logMark();
    const bool appended = now.revision == m_turnLog.revision;
    BattleRecord after = m_records.read(false);
    // An equal revision means the turn only added text, and equal marks mean the history already
    // ends with the log the turn started from. Then the tail is enough: with 100 characters before
    // and 160 after, only the last 60 are passed. If either fails, or recordAppend() declines, the
    // step is recorded with full logs.
    if (!appended || m_turnLog != m_stepLog
        || !m_history.recordAppend(*m_turnBefore, after, log.textFrom(m_turnLog.length), label)) {
        // The history holds another log than the one the turn added to: both are given whole.
        after.log = log.text();
        // The earlier log is cut from the front of the new one, the first 100 of 160 characters in
        // the same example. If the log was replaced during the turn, its old text can't be
        // recovered this way and both sides get the new one.
        m_turnBefore->log = appended ? after.log.left(m_turnLog.length) : after.log;
        m_history.record(*m_turnBefore, after, label);
    }
    m_stepLog = now;
    emit historyChanged();
}

BattleDocument::CleanBattle BattleDocument::CleanBattle::of(const BattleRecord& battle)
{
    CleanBattle clean { battle, digest(battle.log) };
    clean.battle.log.clear();
    return clean;
}

// The rest of the battle is compared first, so the log is hashed only when everything else agrees.
bool BattleDocument::CleanBattle::matches(const BattleRecord& battle) const
{
    BattleRecord withoutLog = battle;
    withoutLog.log.clear();
    return withoutLog == this->battle && digest(battle.log) == logDigest;
}

QByteArray BattleDocument::CleanBattle::digest(const QString& log)
{
    // Two hashes of different seeds and the length: a long log is told apart in a fraction of
    // the time a cryptographic digest takes, with no chance that matters of two logs agreeing.
    QByteArray digest;
    // Three values of 8 bytes make 24 bytes for a log of whatever length. The digest is compared
    // only within one run, which matters because qHash does not promise the same values across Qt
    // versions.
    QDataStream out(&digest, QIODevice::WriteOnly);
    out << qint64(log.size()) << quint64(qHash(QStringView(log), 0x9e3779b9u))
        << quint64(qHash(QStringView(log), 0x85ebca6bu));
    return digest;
}

BattleDocument::LogMark BattleDocument::logMark() const
{
    const BattleLogView& log = m_window.log();
    return LogMark { log.revision(), log.length() };
}

void BattleDocument::cleanNow()
{
    m_clean = CleanBattle::of(record());
    setModified(false);
}

// True means the caller may replace or close the battle. Choosing Save passes on the result of
// save(), so a cancelled file dialog or a failed write counts as keeping the battle.
bool BattleDocument::mayDiscard()
{
    if (!m_modified)
        return true;
    switch (m_context.messages.askToSave(&m_window, saveQuestion())) {
    case MessageService::SaveAnswer::Save:
        return save();
    case MessageService::SaveAnswer::Discard:
        return true;
    case MessageService::SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool BattleDocument::eventFilter(QObject* watched, QEvent* event)
{
    // A window built ahead and kept hidden hears the sheets open, change and close before the
    // user has seen it; none of that is the user's change to this battle.
    if (watched == &m_window && event->type() == QEvent::Show && !m_shown) {
        // Set once, so hiding and showing the window again later does not wipe the mark of real
        // changes.
        m_shown = true;
        // A step in the history means the battle was really changed before the window appeared,
        // and then the mark stays.
        if (!m_history.canUndo() && !m_history.canRedo())
            setModified(false);
    }
    // Returning true keeps the event from the window, and ignoring it tells Qt that the close was
    // refused.
    if (watched == &m_window && event->type() == QEvent::Close && !mayDiscard()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void BattleDocument::newBattle()
{
    if (!mayDiscard())
        return;
    const BattleRecord before = record();
    BattleRecord fresh;
    for (const RosterWindow::Trainer trainer :
        { RosterWindow::Trainer::One, RosterWindow::Trainer::Two }) {
        RosterRecord& sheet = fresh.trainers.at(indexOf(trainer));
        sheet = m_records.freshSheet(trainer);
        // A sheet that is open now stays open with fresh contents, and a closed one stays closed.
        sheet.open = m_records.sheet(trainer) != nullptr;
    }
    for (BattleSideRecord& side : fresh.sides) {
        for (const BattleInput::StageField& stage : BattleInput::stageFields)
            side.fields[stage.field] = QStringLiteral("0");
    }
    // A new battle's dice are no one's to foresee, and the seed in the log lets anyone check
    // them. A source that cannot be seeded (a test's scripted one) goes on as it is.
    if (const std::optional<std::uint32_t> seed = BattleDice::startAfresh(m_context.random)) {
        fresh.random = *m_context.random.state();
        fresh.log = BattleDice::seedLine(*seed);
    }
    apply(fresh);
    m_path.clear();
    // Unlike opening a file, a new battle keeps the history, so it can be undone. The path is not
    // part of a step: after that undo, Save asks for a file name.
    step(before, QStringLiteral("New Battle"));
    cleanNow();
}

void BattleDocument::openBattle()
{
    if (!mayDiscard())
        return;
    const QString path = m_context.files
        ? m_context.files->openFileName(&m_window, QStringLiteral("Open Battle"), battleFilter())
        : QString();
    if (path.isEmpty())
        return;
    // The file is read completely before anything is replaced, so a file that fails to open leaves
    // the current battle as it was.
    const BattleOpenResult opened = BattleFile::open(path);
    if (!opened.ok()) {
        tell(opened.message);
        return;
    }
    take(*opened.battle, path);
}

bool BattleDocument::openFile(const QString& path)
{
    if (!mayDiscard())
        return false;
    const BattleOpenResult opened = BattleFile::open(path);
    if (!opened.ok()) {
        tell(opened.message);
        return false;
    }
    take(*opened.battle, path);
    return true;
}

void BattleDocument::take(const BattleRecord& battle, const QString& path)
{
    apply(battle);
    m_path = path;
    m_history.clear();
    // A default mark has length -1, which no log has, so the next turn can't match it and is
    // recorded with full logs.
    m_stepLog = LogMark {};
    emit historyChanged();
    // The clean copy is read back from the windows instead of taken from the file's record, so
    // later comparisons set like against like.
    cleanNow();
    refreshTitle();
}

bool BattleDocument::save()
{
    if (m_path.isEmpty())
        return saveAs();
    return saveTo(m_path);
}

bool BattleDocument::saveAs()
{
    const QString suggested
        = m_path.isEmpty() ? QStringLiteral("battle.") + QLatin1String(BattleFile::suffix) : m_path;
    QString path = m_context.files ? m_context.files->saveFileName(
                       &m_window, QStringLiteral("Save Battle As"), suggested, battleFilter())
                                   : QString();
    if (path.isEmpty())
        return false;
    // Only a name without a suffix gets one: "duel" is extended, while "duel.v2" already has the
    // suffix "v2" and is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(BattleFile::suffix);
    return saveTo(path);
}

bool BattleDocument::saveTo(const QString& path)
{
    // Every field of every tab of both sheets goes into the file: closed sheets open first.
    m_applying = true;
    // Opening a sheet sets off the watched signals, and this must not count as a change by the
    // user. The record is read only afterwards, so that it includes the sheets just opened.
    m_records.openSheet(RosterWindow::Trainer::One);
    m_records.openSheet(RosterWindow::Trainer::Two);
    m_applying = false;
    const BattleRecord battle = record();
    const BattleFileResult saved = BattleFile::save(battle, path);
    if (!saved.ok()) {
        tell(saved.message);
        return false;
    }
    // Path and clean copy change only after a successful write; a failed one leaves the battle
    // tied to its earlier file and still modified.
    m_path = path;
    m_clean = CleanBattle::of(battle);
    m_modified = true; // refreshed below either way
    setModified(false);
    refreshTitle();
    return true;
}

void BattleDocument::undo()
{
    if (!m_history.canUndo())
        return;
    const BattleRecord current = record();
    // Stepping back, forward and back again yields both sides of the step and leaves the history
    // one step back. The merge needs both, since it works on the current battle, which may hold
    // edits made after the step was recorded.
    const std::optional<BattleRecord> before = m_history.undo();
    const std::optional<BattleRecord> after = m_history.redo();
    m_history.undo();
    apply(BattleRecordMerge::apply(current, *after, *before));
    m_stepLog = LogMark {};
    // The mark comes from comparison, not from counting steps: undoing back to the saved battle
    // clears it, and without a clean copy the battle counts as modified.
    setModified(!m_clean || !m_clean->matches(record()));
    emit historyChanged();
}

// The mirror of undo(): forward, back and forward again, with the two sides passed to the merge in
// the opposite order.
void BattleDocument::redo()
{
    if (!m_history.canRedo())
        return;
    const BattleRecord current = record();
    const std::optional<BattleRecord> after = m_history.redo();
    const std::optional<BattleRecord> before = m_history.undo();
    m_history.redo();
    apply(BattleRecordMerge::apply(current, *before, *after));
    m_stepLog = LogMark {};
    setModified(!m_clean || !m_clean->matches(record()));
    emit historyChanged();
}

void BattleDocument::readTeam(
    RosterWindow::Trainer trainer, const QString& text, const QString& source)
{
    // The text is parsed before a sheet is opened or changed, so a bad text costs the user nothing
    // but the message.
    const TeamTextReadResult read = TeamTextReader::read(text);
    if (read.error != TeamTextReadError::None) {
        QStringList lines = read.messages;
        if (lines.isEmpty())
            lines.append(QStringLiteral("no team could be read"));
        if (!source.isEmpty()) {
            for (QString& line : lines)
                line.prepend(source + QStringLiteral(": "));
        }
        tell(lines.join(QLatin1Char('\n')));
        return;
    }
    // Taken before the sheet opens, so the step starts from the battle as the user last saw it.
    // The record is read again afterwards, to put the team into the opened sheet.
    const BattleRecord before = record();
    m_applying = true;
    m_records.openSheet(trainer);
    m_applying = false;
    BattleRecord filled = record();
    RosterRecord& sheet = filled.trainers.at(indexOf(trainer));
    sheet = RosterRecords::withTeam(sheet, read.team);
    apply(filled);
    // apply() silences the change signals, so the mark has to be set by hand.
    setModified(true);
    step(before, QStringLiteral("Import Team"));
}

void BattleDocument::pasteTeam(RosterWindow::Trainer trainer)
{
    readTeam(trainer, QGuiApplication::clipboard()->text(), QString());
}

void BattleDocument::importTeam(RosterWindow::Trainer trainer)
{
    const QString path = m_context.files
        ? m_context.files->openFileName(
            &m_window, QStringLiteral("Import Team into ") + trainerText(trainer), teamFilter())
        : QString();
    if (path.isEmpty())
        return;
    const QString name = shownName(path);
    QFile file(path);
    if (!file.exists()) {
        tell(name + QStringLiteral(": there is no such file"));
        return;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > TeamTextSyntax::maxLength) {
        tell(name + QStringLiteral(": larger than a team text can be"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        tell(name + QStringLiteral(": cannot be read: ") + file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decode(QStringDecoder::Utf8);
    // Converting to QString is what runs the decoder, so hasError() is meaningful only after this
    // line.
    const QString text = decode(bytes);
    if (decode.hasError()) {
        tell(name + QStringLiteral(": not a text in UTF-8"));
        return;
    }
    readTeam(trainer, text, name);
}

std::optional<QString> BattleDocument::teamText(RosterWindow::Trainer trainer)
{
    m_applying = true;
    m_records.openSheet(trainer);
    m_applying = false;
    const RosterRecord sheet = record().trainers.at(indexOf(trainer));
    const TeamTextWriteResult written = TeamTextWriter::write(RosterRecords::team(sheet));
    if (written.error != TeamTextWriteError::None) {
        QStringList lines = written.messages;
        // An empty sheet gets this one sentence even if the writer gave messages of its own; for
        // the first trainer it starts "Trainer 1's sheet".
        if (lines.isEmpty() || written.error == TeamTextWriteError::NoPokemon)
            lines = { trainerText(trainer) + QStringLiteral("'s sheet holds no Pokémon.") };
        tell(lines.join(QLatin1Char('\n')));
        return std::nullopt;
    }
    return written.text;
}

void BattleDocument::copyTeam(RosterWindow::Trainer trainer)
{
    if (const std::optional<QString> text = teamText(trainer))
        DamageClipboard::copyText(*text);
}

void BattleDocument::exportTeam(RosterWindow::Trainer trainer)
{
    // The text is made before the file dialog, so a sheet that can't be written out never asks for
    // a file name.
    const std::optional<QString> text = teamText(trainer);
    if (!text)
        return;
    const QString path = m_context.files ? m_context.files->saveFileName(&m_window,
                             QStringLiteral("Export Team of ") + trainerText(trainer),
                             QStringLiteral("team%1.txt").arg(indexOf(trainer) + 1), teamFilter())
                                         : QString();
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const QByteArray bytes = text->toUtf8();
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so an existing
    // file survives a failure in one of these three steps.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        tell(shownName(path) + QStringLiteral(": cannot be written: ") + file.errorString());
}

void BattleDocument::copyLog(LogFormat format) const
{
    if (format == LogFormat::Plain) {
        // What the Copy Log button does, the way it does it.
        if (auto* view = m_window.findChild<BattleLogView*>())
            view->copy();
        return;
    }
    // The other formats are made from the log's full text at this moment. Plain has already
    // returned above, and its case below only completes the switch.
    const QString log = m_window.snapshot().log;
    switch (format) {
    case LogFormat::Plain:
        break;
    case LogFormat::BBCode:
        DamageClipboard::copyText(BattleLogExport::bbCode(log));
        break;
    case LogFormat::Markdown:
        DamageClipboard::copyText(BattleLogExport::markdown(log));
        break;
    }
}

void BattleDocument::tell(const QString& message) const
{
    m_context.messages.show(&m_window, message);
}
