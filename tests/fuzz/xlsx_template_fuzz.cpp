// The XLSX template filler over damaged templates: either a whole package
// from the input, or the test fixture with one of its parts replaced by the
// input. Opening and filling must raise the package error or work, and what
// is written must read back as a package.
#include "writers/xlsx/tests/xlsxfixture.h"
#include "writers/xlsx/xlsxinjector.h"

#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const XlsxFuzzParts[] = {"xl/styles.xml",          "xl/worksheets/sheet1.xml",
                                     "xl/tables/table1.xml",   "xl/sharedStrings.xml",
                                     "xl/workbook.xml",        "[Content_Types].xml",
                                     "xl/theme/theme1.xml",    "xl/worksheets/_rels/sheet1.xml.rels"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    static QTemporaryDir Dir;
    const QString Template = Dir.filePath(QStringLiteral("t.xlsx"));
    const QString Output = Dir.filePath(QStringLiteral("o.xlsx"));
    const QByteArray Rest(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    try {
        // The fixture is built once; each input changes a copy of it.
        static const TXLSXiPackage Fixture = kr::test::XlsxFixture();
        TXLSXiPackage p = Data[0] < 8 ? Fixture : TXLSXiPackage::FromBytes(Rest);
        if (Data[0] < 8)
            p.Set(QString::fromLatin1(XlsxFuzzParts[Data[0]]), Rest);
        p.Save(Template);
        TXLSXInjector x(Template, Output);
        TXLSXiStyle Style(&x);
        Style.NumberFormat().SetFormat(QStringLiteral("0.0\"x\""));
        for (const auto& w : x.Worksheets())
            w->AddString(QStringLiteral("{\\b a}b"), 2, 5, Style, 1);
        for (const auto& t : x.Tables())
            t->AddFloat(1.5, 3, 6, Style, QStringLiteral("A1+1"));
        if (x.InjectAndSave())
            TXLSXiPackage::FromFile(Output);
    } catch (const EkrXLSXPackageError&) {
    }
    return 0;
}
