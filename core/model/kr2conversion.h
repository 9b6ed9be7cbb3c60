// What converting a version-2 case file asks of the export documents of a
// bill: the legal-aid claim and the bill's export settings live above the
// model and answer these; the model reaches them through the case details.
#pragma once

#include <QtCore/QString>

struct BillObj;
struct RatesObj;
struct Tkr2Claim1;

// The legal-aid claim document.
class TKR2Claim1Conversion
{
public:
    virtual ~TKR2Claim1Conversion() = default;
    // Takes the claim record's fields of the same names (not its counsel
    // lists, other certificates or graduated-fee counsel names).
    virtual void ConvertKR2File(const Tkr2Claim1& Claim) = 0;
};

// The bill's export settings.
class TKR2ExportingBillConversion
{
public:
    virtual ~TKR2ExportingBillConversion() = default;
    // The marker printed against enhanced (or, with MarkExcluded, excluded)
    // items.
    virtual void ConvertKR2EnhancementMarker(bool MarkExcluded, const QString& Marker) = 0;
    // The description choices of a grade, for the rates table and the
    // sections' items and summaries.
    virtual void ConvertKR2GradeDescriptions(const RatesObj& Grade) = 0;
    // The work-done section and the sections' schedule settings.
    virtual void ConvertKR2File(const BillObj& Bill) = 0;
};
