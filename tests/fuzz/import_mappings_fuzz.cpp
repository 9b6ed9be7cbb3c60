// The mappings file reader over any file: it must load or raise the import
// error; every number it keeps lies within its bounds; what it read writes
// back to a file that reads back to the same mappings.
#include "import/importmapping.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

bool Bounded(const TkrImportMapping& m)
{
    for (const TColumnDefs* Defs : {&m.ColumnDefs, &m.ExtraColumnDefs})
        for (const TColumnDef& d : *Defs)
            if (d.Column < 1 || d.Column > TkrImportMapping::ColumnLimit)
                return false;
    return m.StartRow >= 1 && m.StartRow <= TkrImportMapping::StartRowLimit && m.TimeToMinutes >= 1
           && m.TimeToMinutes <= TkrImportMapping::TimeToMinutesLimit && m.WorkSheetIndex >= 1
           && m.ImportVersionCode <= ifvCustom && m.MapType <= imtComposite;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("Import Mapping.xml"));
    {
        QFile F(Name);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        F.write(reinterpret_cast<const char*>(Data), qint64(Size));
    }
    TkrImportMappingList List;
    try {
        TkrImportMapping::LoadMappingsFromXML(List, Name);
    } catch (const EkrImportError&) {
        return 0;
    }
    for (const auto& m : List)
        if (!Bounded(*m))
            std::abort();
    // Written and read again: the same mappings (a later entry at a column
    // already written replaces the earlier, so compare the written form).
    const QByteArray Once = TkrImportMapping::MappingsXML(List);
    {
        QFile F(Name);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        F.write(Once);
    }
    TkrImportMappingList Again;
    try {
        TkrImportMapping::LoadMappingsFromXML(Again, Name);
    } catch (const EkrImportError&) {
        std::abort();
    }
    if (Again.size() != List.size() || TkrImportMapping::MappingsXML(Again) != Once)
        std::abort();
    return 0;
}
