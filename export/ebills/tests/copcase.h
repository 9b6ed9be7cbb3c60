// A Court of Protection bill as its template tests start from: the
// e-bill case with presets, the export writers, the template with its
// defaults preparing the document, one part reference at 20 % VAT, and the
// generated "COP-E Template.xlsx" opened in the spreadsheet writer.
#pragma once

#include "export/billmodel/tests/ebillcase.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/tests/writersources.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "reference/presets/presetsbase.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QTemporaryDir>

#include <memory>

inline TCOPEBillTemplate* NewCOPTemplate()
{
    return new TCOPEBillTemplate(QStringLiteral("Court of Protection E-Bill"),
                                 QStringLiteral("Electronic Bill Templates"), QString(), false, true, false, true,
                                 false, QString());
}

class TCOPCase : public TEBillCase
{
protected:
    void SetUp() override
    {
        App.SetPresets(&Presets);
        TEBillCase::SetUp();
        ASSERT_TRUE(Dir.isValid());
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == QStringLiteral("COP-E Template.xlsx"))
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
        OpenWorkbook();
        T.reset(NewCOPTemplate());
        T->ResetToDefault();
        T->SetTemplateVariables(Doc);
        auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
        Ref->SetIsPartRef(true);
        Ref->SetPartNo(1);
        Ref->SetVatRate(Money("20"));
    }
    void TearDown() override
    {
        T.reset();
        Bill.reset();
    }

    // The generated workbook afresh in the spreadsheet writer.
    void OpenWorkbook()
    {
        Src.XLS = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Src.XLS, Dir.filePath(QStringLiteral("COP-E Template.xlsx")));
    }

    // A line of fee earner AB's work in the first part, dated 05/01/2024.
    TJBillSchItem* AddWork(int Minutes, const char* Rate)
    {
        TJBillSchItem* Line = NewLine(ewtProfit, "20");
        Line->SetPartRefID(0);
        Line->SetPartID(QStringLiteral("Part 1"));
        Line->SetItemNo(Natural);
        Line->Date()->SetDateStr(QStringLiteral("05/01/2024"));
        Line->SetDescription(QStringLiteral("Attendance on deputy"));
        Line->SetFeeEarner(QStringLiteral("AB"));
        Line->SetVATRate(Money("20"));
        Line->SetTime(Minutes);
        Line->SetRate(Money(Rate));
        Line->Calculate();
        return Line;
    }

    // A disbursement of the first part with VAT of its own.
    TJBillSchItem* AddDisbursement(const char* Amount, const char* Vat)
    {
        TJBillSchItem* Disb = NewLine(ewtDisb, "20");
        Disb->SetPartRefID(0);
        Disb->SetPartID(QStringLiteral("Part 1"));
        Disb->SetDisbursement(Money(Amount));
        Disb->SetVATRate(Money("20"));
        Disb->Calculate();
        Disb->SetVATAmount(Money(Vat));
        return Disb;
    }

    TkrPresetsBase Presets;
    QTemporaryDir Dir;
    TWriterSources Src;
    std::unique_ptr<TCOPEBillTemplate> T;
};
