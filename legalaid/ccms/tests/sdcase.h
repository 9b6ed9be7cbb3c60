// What the supporting documentation's tests share: the CCMS claim case, an
// RTF writer of the tests' own that the report writes into, the report's
// template, and readers of the written tables (section titles, the rows
// of the table under a title).
#pragma once

#include "export/model/tests/exportrtfsource.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/ccms/ccmssupportingdoc.h"
#include "legalaid/tests/ccmscase.h"
#include "tests/support/recordingui.h"
#include "tests/support/testvalues.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QTemporaryDir>

namespace kr::test {

struct SDCase : CCMSCase
{
    TRecordingUI Hub;
    TTestRTFSource Source;
    QTemporaryDir Dir;
    std::unique_ptr<TCCMSSupportingDocumentation> T;
    QString Rtf;

    void SetUp() override
    {
        CCMSCase::SetUp();
        RegisterExportOptionsClasses();
        T = CreateExportingTemplate<TCCMSSupportingDocumentation>(
            QStringLiteral("CCMS Supporting Documentation"), QStringLiteral("Legal Aid Forms"), Dir.path(), true,
            false, false, false, false, QString());
        Claim().SetClaimType(cctLSC);
        Claim().SetSDPricing(true);
        Claim().SetSDPricingSummary(true);
    }

    // The claim as the export writes it: prepared, then written, read back.
    TRTFDocument Export(TClaim1* Doc = nullptr)
    {
        Source.Writer.Initialise();
        TClaim1* C = Doc ? Doc : &Claim();
        T->SetTemplateVariables(C);
        T->ApplyFontSettings();
        T->RTFExport(C);
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        return RTFStructure(Rtf);
    }

    // A part of the schedules made by hand, for the tables' own cases.
    TCCMSPart* HandPart(uint8_t Nature)
    {
        auto* P = CCMS().Parts()->Append(std::make_unique<TCCMSPart>(&CCMS()));
        P->SetNatureOfProceedings(Nature);
        return P;
    }
    static TCCMSSchItem* HandLine(TCCMSPart* P, TExportingList* List, const char* Activity, TkrDataType DT = dtFiles)
    {
        auto* L = List->Append(std::make_unique<TCCMSSchItem>(P, 0, List, DT));
        L->SetActivity(QString::fromUtf8(Activity));
        return L;
    }

    // --- Reading the tables
    static bool IsTitle(const TRTFDocument& D, const TRTFRow& R)
    {
        return R.Cells.size() == 1 && R.Cells[0].Shading == D.ColourIndex(0xC0C0C0) && R.Cells[0].Shading > 0;
    }
    static bool IsSpacer(const TRTFRow& R)
    {
        return R.Cells.size() == 1 && !R.Cells[0].Top.On && R.Cells[0].Text().isEmpty();
    }
    // The section titles in order.
    static QStringList Titles(const TRTFDocument& D)
    {
        QStringList Out;
        for (const TRTFRow& R : D.Rows())
            if (IsTitle(D, R))
                Out.append(R.Cells[0].Text());
        return Out;
    }
    // The rows under the Nth title of the text (header and total rows
    // included), up to the table's spacer, the next title or a page break.
    static QList<TRTFRow> Table(const TRTFDocument& D, const QString& Title, int Nth = 0)
    {
        QList<TRTFRow> Out;
        int Seen = -1;
        bool In = false;
        for (const TRTFSection& S : D.Sections)
            for (const TRTFBlock& B : S.Body) {
                if (In && (!B.IsRow || IsSpacer(B.Row) || IsTitle(D, B.Row)))
                    return Out;
                if (In)
                    Out.append(B.Row);
                else if (B.IsRow && IsTitle(D, B.Row) && B.Row.Cells[0].Text() == Title && ++Seen == Nth)
                    In = true;
            }
        return Out;
    }
    // The answer of a question row, or "(none)".
    static QString Answer(const TRTFDocument& D, const QString& Question)
    {
        for (const TRTFRow& R : D.Rows())
            if (R.Cells.size() == 2 && R.Cells[0].Edge == 5500 && R.Cells[0].Text() == Question)
                return R.Cells[1].Text();
        return QStringLiteral("(none)");
    }
};

} // namespace kr::test
