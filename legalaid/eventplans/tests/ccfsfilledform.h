// A care case fee scheme form whose sections still to come each write one
// marked row ("SECTION G", "SECTION E", ...), so that every RTF section of
// the document has something in it; Fail names a section that raises after
// its row.
#pragma once

#include "legalaid/eventplans/caseplaneventsccfsjune2019template.h"

#include <QtCore/QString>

#include <stdexcept>

namespace kr::test {

template <class Form>
class TFilledCCFSForm final : public Form
{
public:
    using Form::Form;
    QString Fail;
    void ExportCounselCosts(TCasePlan*) override { Mark("G"); }
    void ExportSolicitorAdvocacyFAS(TCasePlan*) override { Mark("E"); }
    void ExportFASBoltOns(TCasePlan*) override { Mark("Bolt-ons"); }
    void ExportEscapedCosts(TCasePlan*) override { Mark("F"); }
    void ExportPreviousProviders(TCasePlan*) override { Mark("H"); }
    void ExportBillingForm(TCasePlan*) override { Mark("J"); }

private:
    void Mark(const char* Name)
    {
        this->ExportSimpleText(QStringLiteral("SECTION ") + QString::fromLatin1(Name));
        if (Fail == QString::fromLatin1(Name))
            throw std::runtime_error("section failed");
    }
};

} // namespace kr::test
