// The translation of CSV rows into work data over any file, with its
// default layouts (a version marker in the first field) or a mapping of
// each kind: it must build the tree or refuse the file with a message, and
// a refused file leaves the tree empty.
#include "core/framework/krxml.h"
#include "import/cmsio.h"
#include "import/importmapping.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    static QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("input.csv"));
    {
        QFile F(Name);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        F.write(reinterpret_cast<const char*>(Data + 1), qint64(Size - 1));
    }
    // The first byte chooses the mapping used when the file needs one.
    TkrImportMapping Map;
    Map.LoadDefault(TIMapType(Data[0] % 4), TImportFileVersion(1 + (Data[0] >> 2) % 8));
    Map.TimeToMinutes = 1 + (Data[0] >> 5);
    Map.StartRow = 1 + (Data[0] & 1);
    Map.CommentPrefix = (Data[0] & 2) ? QStringLiteral("#") : QString();
    TCMSIO Importer;
    if (!Importer.SetInputFileName(Name))
        return 0;
    if (Importer.NeedsMapping())
        Importer.ApplyMap(&Map);
    const bool Ok = Importer.ValidateFile();
    if (!Ok && (!Importer.XMLTree().Root().IsNull() || !Importer.Filename().isEmpty()))
        std::abort();
    if (Ok && Importer.XMLTree().Root().Name() != QStringLiteral("FilePackage"))
        std::abort();
    return 0;
}
