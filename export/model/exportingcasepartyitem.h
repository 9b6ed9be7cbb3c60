// One party of the case as a line of an export document: its name (the
// line's description), status, costs role and legal-aid certificate number.
// The export document keeps one per party of the case.
#pragma once

#include "core/model/caseparty.h"
#include "export/model/exportingschitem.h"

class TExportingCasePartyItem : public TExportingSchItem
{
public:
    TExportingCasePartyItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                            TkrDataType DT = dtCaseParty);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& PartyStatus() const { return FPartyStatus; }
    void SetPartyStatus(const QString& Value) { FPartyStatus = Value; }
    TCasePartyType CasePartyType() const { return FCasePartyType; }
    void SetCasePartyType(TCasePartyType Value) { FCasePartyType = Value; }
    const QString& LACertNo() const { return FLACertNo; }
    void SetLACertNo(const QString& Value) { FLACertNo = Value; }
    // "paying", "receiving", "protected"; empty for none.
    QString CasePartyTypeStr() const;

    // The nearest export part above the item; none in the document's list.
    TExportingPart* ExportingPart() const override;
    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingSchItem::Assign;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    QString FPartyStatus;
    TCasePartyType FCasePartyType = cptNone;
    QString FLACertNo;
};
