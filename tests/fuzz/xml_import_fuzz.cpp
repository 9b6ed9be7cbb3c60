// The work import of XML files over any file: the file is loaded, its kind
// decided and checked against the shipped schemas; it must be taken or
// refused with a message, and a refused file leaves the tree empty.
#include "core/framework/appnames.h"
#include "core/framework/krxml.h"
#include "import/cmsio.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The application object the data folder is found from, and the schemas
// where the program looks for them, copied from the source tree.
bool Prepare()
{
    static int Argc = 1;
    static char Program[] = "fuzz_xml_import";
    static char* Argv[] = {Program, nullptr};
    static QCoreApplication App(Argc, Argv);
    const QString Target = QDir(kr::CommonFilesPath()).filePath(QStringLiteral("ImportSchema"));
    const QString Source = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../ImportSchema"));
    QDir().mkpath(Target);
    for (const QString& Name : QDir(Source).entryList({QStringLiteral("*.xsd")}))
        if (!QFileInfo::exists(QDir(Target).filePath(Name)))
            QFile::copy(QDir(Source).filePath(Name), QDir(Target).filePath(Name));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = Prepare();
    (void)Ready;
    static QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("input.xml"));
    {
        QFile F(Name);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        F.write(reinterpret_cast<const char*>(Data), qint64(Size));
    }
    TCMSIO Importer;
    if (!Importer.SetInputFileName(Name))
        return 0;
    const bool Ok = Importer.ValidateFile();
    if (!Ok && (!Importer.XMLTree().Root().IsNull() || !Importer.Filename().isEmpty()))
        std::abort();
    if (Ok && Importer.FileType() != ftKRXML && Importer.FileType() != ftNBXML)
        std::abort();
    return 0;
}
