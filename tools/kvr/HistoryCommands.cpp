// kvr history: the readings history's import, list, export, check and
// backup, through the store the program uses.
#include <algorithm>

#include <QFileInfo>

#include "ToolArguments.h"
#include "ToolCommands.h"
#include "ToolDocuments.h"
#include "ToolHistory.h"
#include "ToolOutput.h"
#include "document/KvrDoc.h"
#include "framework/DocumentFile.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "history/HistoryDocument.h"

namespace {

// The date is a number read as yyyymmdd: 20240307 gives 20240307 / 10000 = 2024, / 100 % 100 = 3
// and % 100 = 7, which the zero padding turns into "2024-03-07".
QString IsoDate(int32_t date)
{
    // Zero and below count as no date. Without this test 0 would be printed as "0000-00-00".
    if (date <= 0)
        return Text(TextId::ToolHistoryNoDate);
    return QStringLiteral("%1-%2-%3")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

// A title as a file name in a folder: serial numbers come from files and
// may hold path separators or control characters.
QString FileNameOf(QString title)
{
    // The title came by value, so only the copy changes. Characters are replaced one for one:
    // "A/12\3" ends as "A_12_3.kvr", which names one file and no subfolder.
    for (QChar& c : title) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    }
    return title + QStringLiteral(".kvr");
}

} // namespace

// Null means that the history could not be opened and that the failure has been shown already, so
// callers just return FileFailed. Only the import asks for ReadWrite; list, export, check and
// backup get by with ReadOnly.
std::unique_ptr<HistoryStore> OpenToolHistory(const ToolRequest& request, HistoryAccess access, Prompter& prompter)
{
    const QString path = request.historyFile.isEmpty() ? DefaultHistoryPath() : request.historyFile;
    OpenedHistory opened = OpenSqliteHistory(path, access);
    if (!opened.store)
        ShowHistoryFailure(opened.failure, prompter);
    // The store is a member of a local object, which a return does not move by itself, and a
    // unique_ptr cannot be copied: hence the explicit move.
    return std::move(opened.store);
}

// The failure's message is the main text. Below it come the failure's own detail and then what the
// failure means for the command, each on its own line; an empty one is left out and leaves no
// blank line.
void ShowHistoryFailure(const HistoryFailure& failure, Prompter& prompter, const QString& consequence)
{
    QStringList detail;
    if (!failure.detail.isEmpty())
        detail << failure.detail;
    if (!consequence.isEmpty())
        detail << consequence;
    prompter.Warning(failure.message, detail.join(u'\n'));
}

// Fills the document with the readings of one meter between the request's two dates. On false the
// reason has been shown and the document is not to be saved.
bool ExportRequestedPeriod(HistoryStore& store, const ToolRequest& request, CKvrDoc& document, Prompter& prompter)
{
    const ExportOutcome exported =
        ExportDocument(store, request.meterSerial, HistoryPeriod{request.fromDate, request.toDate}, document);
    if (!exported.failure.Ok()) {
        ShowHistoryFailure(exported.failure, prompter);
        return false;
    }
    // Converted units are worth a warning but are no failure: the export goes on and the result
    // stays true.
    if (exported.unitsConverted)
        prompter.Warning(UnitsConvertedText(exported));
    return true;
}

// A fault of one file is noted in the status and the loop goes on; a failure of the history or of
// standard output ends the run. So with three files of which the second cannot be read, the first
// and third are imported and the command still returns FileFailed.
int RunHistoryImport(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    const std::unique_ptr<HistoryStore> store = OpenToolHistory(request, HistoryAccess::ReadWrite, prompter);
    if (!store)
        return ToolExit::FileFailed;
    int status = ToolExit::Done;
    for (const QString& file : request.files) {
        // A manager of its own for each file, so that no file stays open for the rest.
        ArgumentFileChooser chooser(QString(), prompter);
        ToolDocuments documents(environment.settings, prompter, chooser);
        // OpenReadings fills this along with the document, and the import below hands it on as the
        // source of the readings.
        QByteArray bytes;
        const CKvrDoc* document = documents.OpenReadings(file, &bytes);
        if (!document) {
            status = ToolExit::FileFailed;
            continue;
        }
        // A file without a serial number is this file's fault: the others still go in.
        if (document->GetSerialNumber().isEmpty()) {
            prompter.Warning(Text(TextId::HistoryNoSerialNumber), Text(TextId::ToolHistoryNotImported).arg(file));
            status = ToolExit::FileFailed;
            continue;
        }
        const ImportOutcome outcome = ImportDocument(*store, *document, HistorySource::File(bytes));
        if (!outcome.failure.Ok()) {
            // The history's own failure would be the same for every file after it.
            ShowHistoryFailure(outcome.failure, prompter, Text(TextId::ToolHistoryRestNotImported).arg(file));
            return ToolExit::FileFailed;
        }
        const QString line = Text(TextId::ToolHistoryImported).arg(file).arg(outcome.added).arg(outcome.alreadyThere);
        // This file's readings are in the history by now. A line that cannot be written only keeps
        // the files after it from being imported.
        if (!WriteStandardOutput((line + u'\n').toUtf8(), prompter))
            return ToolExit::FileFailed;
    }
    return status;
}

// All cells are made as text first, because a column's width is known only when its last row has
// been seen; the padding is a second pass over the same rows.
int RunHistoryList(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    const std::unique_ptr<HistoryStore> store = OpenToolHistory(request, HistoryAccess::ReadOnly, prompter);
    if (!store)
        return ToolExit::FileFailed;
    const MetersOutcome listed = store->ListMeters();
    if (!listed.failure.Ok()) {
        ShowHistoryFailure(listed.failure, prompter);
        return ToolExit::FileFailed;
    }
    // The headings are an ordinary first row, so they count towards the widths. A history without
    // meters prints the headings alone and still ends with Done.
    QList<QStringList> rows{{Text(TextId::ToolHistoryColumnSerial), Text(TextId::ToolHistoryColumnReadings),
                             Text(TextId::ToolHistoryColumnFirst), Text(TextId::ToolHistoryColumnLast),
                             Text(TextId::ToolHistoryColumnDownloads)}};
    for (const HistoryMeter& meter : listed.meters) {
        rows.append({meter.SerialNumber, QString::number(meter.ReadingCount), IsoDate(meter.FirstReadingDate),
                     IsoDate(meter.LastReadingDate), QString::number(meter.DownloadCount)});
    }
    // Must match the number of cells in the heading row and in each meter's row, as both loops
    // below index row[c] up to it.
    constexpr int Columns = 5;
    qsizetype widths[Columns] = {};
    for (const QStringList& row : rows) {
        for (int c = 0; c < Columns; ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    // Counts to the right, texts and dates to the left; no blanks at a line's end.
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (int c = 0; c < Columns; ++c) {
            // Columns 1 and 4 hold the two counts. In a column 4 wide, 12 becomes "  12" and 120
            // becomes " 120", so the digits line up.
            const bool count = c == 1 || c == 4;
            line += c == 0 ? QString() : QStringLiteral("  ");
            line += count ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]);
        }
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return WriteStandardOutput(text.toUtf8(), prompter) ? ToolExit::Done : ToolExit::FileFailed;
}

// The document is made, filled, given a path and saved, in that order; a failure at any step ends
// the command before the next. The path is printed last, so a printed path names a file that was
// saved.
int RunHistoryExport(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    const std::unique_ptr<HistoryStore> store = OpenToolHistory(request, HistoryAccess::ReadOnly, prompter);
    if (!store)
        return ToolExit::FileFailed;
    ArgumentFileChooser chooser(request.output, prompter);
    ToolDocuments documents(environment.settings, prompter, chooser);
    // made owns the document until the end of the function, and the CKvrDoc pointer only looks
    // into it. A null from CreateDocument passes through the cast as null and lands in the same
    // warning.
    const std::unique_ptr<Document> made = documents.Readings().CreateDocument();
    auto* document = dynamic_cast<CKvrDoc*>(made.get());
    if (!document) {
        prompter.Warning(Text(TextId::HistoryTooLarge));
        return ToolExit::FileFailed;
    }
    // Has to come before the path is chosen: the proposed file name is taken from the title of the
    // filled document.
    if (!ExportRequestedPeriod(*store, request, *document, prompter))
        return ToolExit::FileFailed;
    // As a download is saved: -o FILE replaces it, -o FOLDER takes the title's name there.
    const QString path = chooser.ChooseFileToSave(Text(TextId::SaveAsDialogCaption), FileNameOf(document->GetTitle()),
                                                  {}, documents.Readings().Extension().mid(1));
    if (path.isEmpty())
        return ToolExit::FileFailed;
    if (const FileOutcome saved = SaveDocumentFile(*document, path); !saved.Ok()) {
        ShowDocumentFileError(prompter, saved, path);
        return ToolExit::FileFailed;
    }
    // The path goes out in the system's own encoding, while the list and the lines of import and
    // check are written as UTF-8.
    return WriteStandardOutput(path.toLocal8Bit() + '\n', prompter) ? ToolExit::Done : ToolExit::FileFailed;
}

int RunHistoryCheck(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    const std::unique_ptr<HistoryStore> store = OpenToolHistory(request, HistoryAccess::ReadOnly, prompter);
    if (!store)
        return ToolExit::FileFailed;
    if (const HistoryFailure failure = store->Check(); !failure.Ok()) {
        ShowHistoryFailure(failure, prompter);
        return ToolExit::FileFailed;
    }
    // The place is asked of the store, since request.historyFile is empty when the default history
    // was opened.
    const QString line = Text(TextId::ToolHistoryCheckPassed).arg(store->Location());
    return WriteStandardOutput((line + u'\n').toUtf8(), prompter) ? ToolExit::Done : ToolExit::FileFailed;
}

// The history itself is opened only for reading; the copy goes to request.file. Success prints
// nothing, so the exit status alone tells of it.
int RunHistoryBackup(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    const std::unique_ptr<HistoryStore> store = OpenToolHistory(request, HistoryAccess::ReadOnly, prompter);
    if (!store)
        return ToolExit::FileFailed;
    if (const HistoryFailure failure = store->Backup(request.file); !failure.Ok()) {
        ShowHistoryFailure(failure, prompter);
        return ToolExit::FileFailed;
    }
    return ToolExit::Done;
}
