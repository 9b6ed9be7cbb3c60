#include "writers/preview/previewworkbook.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

// The element's name without its namespace prefix: writers differ in
// whether they give the spreadsheet namespace one.
std::string_view PreviewLocalName(const pugi::xml_node& Node)
{
    const std::string_view Name = Node.name();
    const size_t Colon = Name.find(':');
    return Colon == std::string_view::npos ? Name : Name.substr(Colon + 1);
}

pugi::xml_node PreviewChild(const pugi::xml_node& Parent, std::string_view Name)
{
    for (pugi::xml_node Child : Parent.children())
        if (Child.type() == pugi::node_element && PreviewLocalName(Child) == Name)
            return Child;
    return {};
}

// The workbook part the package's relationships name, else the usual one.
QString PreviewWorkbookPart(const TXLSXiPackage& Package)
{
    const QString Usual = QStringLiteral("xl/workbook.xml");
    const TXLSXiPackage::TEntry* Rels = Package.Find(QStringLiteral("_rels/.rels"));
    if (!Rels)
        return Usual;
    pugi::xml_document Doc;
    if (!Doc.load_buffer(Rels->Data.constData(), size_t(Rels->Data.size()), pugi::parse_default))
        return Usual;
    for (pugi::xml_node Rel : PreviewChild(Doc, "Relationships").children()) {
        const std::string_view Type = Rel.attribute("Type").value();
        if (Type.size() >= 15 && Type.substr(Type.size() - 15) == "/officeDocument") {
            QString Target = QString::fromUtf8(Rel.attribute("Target").value());
            while (Target.startsWith(u'/'))
                Target.remove(0, 1);
            if (Package.Contains(Target))
                return Target;
        }
    }
    return Usual;
}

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
    Clear();
    try {
        FPackage = TXLSXiPackage::FromBytes(Xlsx);
    } catch (const EkrXLSXPackageError& E) {
        Error = QString::fromStdString(E.what());
        return false;
    }
    FWorkbookPart = PreviewWorkbookPart(FPackage);
    const TXLSXiPackage::TEntry* Part = FPackage.Find(FWorkbookPart);
    pugi::xml_document Doc;
    if (!Part || !PreviewLoadXML(Part->Data, Doc)) {
        Clear();
        Error = QStringLiteral("The workbook to preview has no list of sheets that can be read.");
        return false;
    }
    const pugi::xml_node Workbook = PreviewChild(Doc, "workbook");
    for (pugi::xml_node Node : PreviewChild(Workbook, "sheets").children()) {
        if (Node.type() != pugi::node_element || PreviewLocalName(Node) != "sheet")
            continue;
        const std::string_view State = Node.attribute("state").value();
        FSheets.append({QString::fromUtf8(Node.attribute("name").value()),
                        State != "hidden" && State != "veryHidden"});
    }
    if (FSheets.isEmpty()) {
        Clear();
        Error = QStringLiteral("The workbook to preview has no sheets.");
        return false;
    }
    const int ActiveTab = PreviewChild(PreviewChild(Workbook, "bookViews"), "workbookView")
                              .attribute("activeTab")
                              .as_int(0);
    SetActiveSheet(ActiveTab + 1);
    return true;
}

void TPreviewWorkbook::SetActiveSheet(int Number)
{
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
    pugi::xml_node Workbook = PreviewChild(Doc, "workbook");
    int K = 0;
    for (pugi::xml_node Node : PreviewChild(Workbook, "sheets").children()) {
        if (Node.type() != pugi::node_element || PreviewLocalName(Node) != "sheet")
            continue;
        ++K;
        if (K == Number) {
            Node.remove_attribute("state");
        } else if (std::string_view(Node.attribute("state").value()) != "veryHidden") {
            pugi::xml_attribute State = Node.attribute("state");
            if (!State)
                State = Node.append_attribute("state");
            State.set_value("hidden");
        }
    }
    pugi::xml_node Views = PreviewChild(Workbook, "bookViews");
    for (pugi::xml_node View : Views.children()) {
        if (View.type() != pugi::node_element || PreviewLocalName(View) != "workbookView")
            continue;
        View.remove_attribute("firstSheet");
        pugi::xml_attribute Active = View.attribute("activeTab");
        if (!Active)
            Active = View.append_attribute("activeTab");
        Active.set_value(Number - 1);
    }
    struct Writer final : pugi::xml_writer
    {
        QByteArray Out;
        void write(const void* Data, size_t Size) override { Out.append(static_cast<const char*>(Data), qsizetype(Size)); }
    } Text;
    Doc.save(Text, "", pugi::format_raw, pugi::encoding_utf8);
    TXLSXiPackage Copy = FPackage;
    Copy.Set(FWorkbookPart, Text.Out);
    Copy.Save(FileName);
}
