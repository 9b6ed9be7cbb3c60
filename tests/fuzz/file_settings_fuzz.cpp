// The folder keys of the settings files ("File Settings.xml" and the local
// settings), with their %NAME% expansion, over any XML: they load without a
// crash or a hang, and every folder read back, expanded, stays where it was
// put.
//
// Setting a folder makes it on disk, so the environment is a fixed one
// under a scratch folder, every stored folder is put below it, and the
// scratch folder is emptied after each input.
#include "core/framework/kroptions.h"
#include "core/framework/settingsvalues.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

class FileSettingsSilentPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        return Default;
    }
};

const QString& FileSettingsRoot()
{
    static const QString Root = [] {
        const QString R = QDir::tempPath() + QStringLiteral("/fuzz_file_settings_%1").arg(qint64(::getpid()));
        QDir().mkpath(R);
        ::clearenv();
        ::setenv("HOME", QFile::encodeName(R + QStringLiteral("/home")).constData(), 1);
        ::setenv("APPDATA", QFile::encodeName(R + QStringLiteral("/appdata")).constData(), 1);
        ::setenv("EMPTY", "", 1);
        ::setenv("NESTED", "%HOME%", 1);
        return R;
    }();
    return Root;
}

// Below the scratch folder, never above it.
QString FileSettingsInside(QString Text)
{
    Text.replace(QLatin1String(".."), QLatin1String("__"));
    while (Text.startsWith(u'/'))
        Text.remove(0, 1);
    return FileSettingsRoot() + u'/' + Text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static FileSettingsSilentPrompt Silent;
    static const bool Installed = (InstallPromptService(&Silent), true);
    (void)Installed;
    static const struct FileSettingsFuzzCleanUp
    {
        FileSettingsFuzzCleanUp() { (void)FileSettingsRoot(); }
        ~FileSettingsFuzzCleanUp() { QDir(FileSettingsRoot()).removeRecursively(); }
    } CleanUp;

    TXmlDocument Doc;
    if (!Doc.TryLoadFromBytes(QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size))))
        return 0;
    const TXmlNode Root = Doc.Root();
    const QStringList Folders{QStringLiteral("DocsPath"), QStringLiteral("ExportedDocumentsPath"),
                              QStringLiteral("ProgramTemplatesPath"), QStringLiteral("BackupsPath"),
                              QStringLiteral("ImportPath")};
    for (const QString& Key : Folders)
        for (TXmlNode Child : Root.FindChildren(Key)) {
            // A folder is expanded before it is made: keep the expansion
            // inside the scratch folder too.
            const QString Text = Child.Text();
            (void)kr::ExpandPercentEnvironment(Text);
            Child.SetText(FileSettingsInside(Text.contains(u'%') ? QStringLiteral("%HOME%/") + Text : Text));
        }
    TkrOptions O;
    try {
        O.LoadSettings(Root);
    } catch (const EkrException&) {
        // No toolbar element: the folders were read before it.
    }
    O.LoadFileSettings(Root);
    for (const QString& Folder : {O.DocsPath(), O.BackupsPath(), O.ProgramTemplatesPath(), O.ImportPath()})
        if (!Folder.isEmpty() && !Folder.startsWith(FileSettingsRoot()))
            std::abort();
    QDir(FileSettingsRoot()).removeRecursively();
    QDir().mkpath(FileSettingsRoot());
    return 0;
}
