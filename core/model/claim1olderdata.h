// What the bill asks of the legal-aid claim its case details hold. The claim
// lives with the legal-aid documents, above the model: it implements these
// and the bill and its steps reach it through the case details.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QStringList>

// What reading an older bill takes from the claim.
class TClaim1OlderData
{
public:
    virtual ~TClaim1OlderData() = default;
    // Names of graduated-fee counsel that files before counsel were marked
    // so kept in the claim; the bill turns them into marked counsel and
    // empties the list.
    virtual QStringList& OlderFGFCounselNames() = 0;
    // The assessed counsel's fees and VAT that files before counsel carried
    // their own assessed figures kept in the claim.
    virtual Currency OlderAssessedCounsel() const = 0;
    virtual Currency OlderAssessedCounselVat() const = 0;
    // The claim is of the CLAIM 1A form (care proceedings): parts of files
    // from before natures of proceedings were kept take the care nature.
    virtual bool GetCLAIM1A() const = 0;
};

// What a procedural step asks of the claim to know whether the family
// advocacy scheme's fees apply to it.
class TClaim1SchemeData
{
public:
    virtual ~TClaim1SchemeData() = default;
    // The claim is made as a high-cost case, with or without events; the
    // scheme's fees of a step are not claimed then.
    virtual bool HighCostCaseClaim() const = 0;
};

// What the bill's export asks of the claim for a bill that shows the fixed
// fee of care proceedings under the 2007 scheme.
class TClaim1FixedFeeData
{
public:
    virtual ~TClaim1FixedFeeData() = default;
    // The fixed fee claimed under the claim's care 2007 settings.
    virtual Currency Care2007FixedFeeClaimed() const = 0;
};
