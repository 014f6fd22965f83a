#include "ToolDocuments.h"

#include <QFileInfo>

#include "document/ReadingsTemplate.h"
#include "framework/DocumentTemplate.h"
#include "framework/Prompter.h"
#include "framework/Text.h"

QString ArgumentFileChooser::ChooseFileToSave(const QString&, const QString& suggestedName, const QList<FileFilter>&,
                                              const QString& defaultSuffix)
{
    if (!m_output.isEmpty())
        return WithDefaultSuffix(m_output, defaultSuffix);
    // A link that points nowhere is a name in use too: saving would create its target.
    const QFileInfo existing(suggestedName);
    if (existing.exists() || existing.isSymLink()) {
        m_prompter.Warning(QStringLiteral("%1 exists already and is left as it is.").arg(suggestedName),
                           QStringLiteral("Name the file with -o to save it elsewhere, or to replace "
                                          "that file."));
        return QString();
    }
    return suggestedName;
}

ToolDocuments::ToolDocuments(SettingsCache& settings, Prompter& prompter, FileChooser& chooser,
                             DownloadRunner* download)
    : m_manager(prompter, chooser, m_saveQuestion, m_recentFiles),
      m_readings(m_manager.AddTemplate(MakeReadingsTemplate(settings, prompter, download))),
      m_graphs(m_manager.AddTemplate(std::make_unique<DocumentTemplate>(Text(TextId::GraphDocTemplate), [this, &prompter] {
          return std::make_unique<CGraphDoc>(prompter, [this] { return m_graphRequest; });
      })))
{
}
