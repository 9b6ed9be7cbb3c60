/*
 * Puts a party of the case among the lines of an export document. It adds a status, a costs role
 * and a certificate number to the schedule line it derives from, copies them in Assign and answers
 * them by field name. Fields it does not know go on to TExportingSchItem.
 */
#include "export/model/exportingcasepartyitem.h"

#include "export/model/exportingpart.h"

TExportingCasePartyItem::TExportingCasePartyItem(TGridObject* aParent, int32_t aNaturalOrder,
                                                 TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

const TkrClassInfo& TExportingCasePartyItem::StaticClass()
{
    static const TkrClassInfo Info{"TExportingCasePartyItem", &TExportingSchItem::StaticClass(), nullptr};
    return Info;
}

const TkrClassInfo& TExportingCasePartyItem::ClassType() const { return StaticClass(); }

QString TExportingCasePartyItem::CasePartyTypeStr() const
{
    switch (FCasePartyType) {
    case cptPaying:
        return QStringLiteral("paying");
    case cptReceiving:
        return QStringLiteral("receiving");
    case cptProtected:
        return QStringLiteral("protected");
    default:
        return {};
    }
}

TExportingPart* TExportingCasePartyItem::ExportingPart() const
{
    // FindOwner is not const, hence the const_cast. The static_cast checks nothing, so the name
    // searched for and the class cast to must stay the same.
    return static_cast<TExportingPart*>(const_cast<TExportingCasePartyItem*>(this)->FindOwner(u"TExportingPart"));
}

void TExportingCasePartyItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingSchItem::Assign(Source, IgnoreCalcValues);
    // The base has already copied its part; a line of another class leaves these three fields
    // unchanged.
    if (auto* S = dynamic_cast<const TExportingCasePartyItem*>(Source)) {
        FCasePartyType = S->FCasePartyType;
        FPartyStatus = S->FPartyStatus;
        FLACertNo = S->FLACertNo;
    }
}

TDataAnswer TExportingCasePartyItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                      const QString& PostText, const QString& Obj,
                                                      const QString& Field, const QString& Format)
{
    // The party's own texts are data: escaped where they are written.
    if (Field == QLatin1String("LACERTNO"))
        return TDataAnswer::Plain(FLACertNo);
    if (Field == QLatin1String("PARTYSTATUS"))
        return TDataAnswer::Plain(FPartyStatus);
    // A party without a role answers an empty text here, and the field still counts as answered:
    // the base is not asked.
    if (Field == QLatin1String("PARTYTYPE"))
        return TDataAnswer::Plain(CasePartyTypeStr());
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}
