/*
 * Holds an XLSX package in memory, lists its sheets and writes copies of it that show one sheet
 * alone. Load keeps the package and the name of its workbook part; SaveSingleSheetCopy parses that
 * part afresh for each copy, so nothing it edits reaches the package kept here. Sheet numbers
 * count hidden sheets too, and until a Load succeeds there is no number that SaveSingleSheetCopy
 * accepts.
 */
#include "writers/preview/previewworkbook.h"

#include "writers/xlsx/xlsxbook.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

using kr::xlsx::LocalChild;
using kr::xlsx::LocalName;

bool PreviewLoadXML(const QByteArray& Data, pugi::xml_document& Doc)
{
    // No DTD is ever read: pugixml resolves no external entity.
    return bool(Doc.load_buffer(Data.constData(), size_t(Data.size()), pugi::parse_default));
}

} // namespace

void TPreviewWorkbook::Clear()
{
    FPackage = TXLSXiPackage();
    FWorkbookPart.clear();
    FSheets.clear();
    FActiveSheet = 0;
}

bool TPreviewWorkbook::Load(const QByteArray& Xlsx, QString& Error)
{
    // Cleared before reading, since the catch below returns without clearing and must still leave
    // the object empty.
    Clear();
    try {
        FPackage = TXLSXiPackage::FromBytes(Xlsx);
    } catch (const EkrXLSXPackageError& E) {
        Error = QString::fromStdString(E.what());
        return false;
    }
    FWorkbookPart = kr::xlsx::WorkbookPartName(FPackage);
    const TXLSXiPackage::TEntry* Part = FPackage.Find(FWorkbookPart);
    pugi::xml_document Doc;
    if (!Part || !PreviewLoadXML(Part->Data, Doc)) {
        Clear();
        Error = QStringLiteral("The workbook to preview has no list of sheets that can be read.");
        return false;
    }
    const pugi::xml_node Workbook = LocalChild(Doc, "workbook");
    for (const kr::xlsx::TBookSheet& s : kr::xlsx::BookSheets(Workbook, {}))
        FSheets.append({s.Name, s.Visible});
    if (FSheets.isEmpty()) {
        Clear();
        Error = QStringLiteral("The workbook to preview has no sheets.");
        return false;
    }
    const int ActiveTab = kr::xlsx::BookActiveTab(Workbook);
    // The tab index in the file counts from 0: an index of 1 gives sheet 2, and one past the end
    // gives the last sheet.
    SetActiveSheet(ActiveTab + 1);
    return true;
}

void TPreviewWorkbook::SetActiveSheet(int Number)
{
    // std::clamp needs a low bound no greater than the high one, so an empty list is handled
    // apart.
    if (FSheets.isEmpty())
        FActiveSheet = 0;
    else
        FActiveSheet = std::clamp(Number, 1, SheetCount());
}

void TPreviewWorkbook::SaveSingleSheetCopy(int Number, const QString& FileName) const
{
    if (Number < 1 || Number > SheetCount())
        throw std::out_of_range("no such sheet");
    const TXLSXiPackage::TEntry* Part = FPackage.Find(FWorkbookPart);
    pugi::xml_document Doc;
    if (!Part || !PreviewLoadXML(Part->Data, Doc))
        throw EkrXLSXPackageError(QStringLiteral("The workbook to preview cannot be read."));
    pugi::xml_node Workbook = LocalChild(Doc, "workbook");
    // K steps only on sheet elements, which keeps it in line with the numbers callers use.
    int K = 0;
    for (pugi::xml_node Node : LocalChild(Workbook, "sheets").children()) {
        if (Node.type() != pugi::node_element || LocalName(Node) != "sheet")
            continue;
        ++K;
        if (K == Number) {
            // With no state attribute a sheet is visible. A veryHidden sheet keeps its state,
            // being out of sight already.
            Node.remove_attribute("state");
        } else if (std::string_view(Node.attribute("state").value()) != "veryHidden") {
            pugi::xml_attribute State = Node.attribute("state");
            if (!State)
                State = Node.append_attribute("state");
            State.set_value("hidden");
        }
    }
    pugi::xml_node Views = LocalChild(Workbook, "bookViews");
    for (pugi::xml_node View : Views.children()) {
        if (View.type() != pugi::node_element || LocalName(View) != "workbookView")
            continue;
        // firstSheet could name a tab that is now hidden.
        View.remove_attribute("firstSheet");
        pugi::xml_attribute Active = View.attribute("activeTab");
        if (!Active)
            Active = View.append_attribute("activeTab");
        Active.set_value(Number - 1);
    }
    struct Writer final : pugi::xml_writer
    {
        // pugixml may hand over its output in several pieces, so each is appended.
        QByteArray Out;
        void write(const void* Data, size_t Size) override { Out.append(static_cast<const char*>(Data), qsizetype(Size)); }
    } Text;
    Doc.save(Text, "", pugi::format_raw, pugi::encoding_utf8);
    // The change goes into a copy, so the next sheet's copy still starts from the states as
    // loaded.
    TXLSXiPackage Copy = FPackage;
    Copy.Set(FWorkbookPart, Text.Out);
    Copy.Save(FileName);
}
