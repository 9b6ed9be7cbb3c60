// Writes a large case file for anyone who needs one:
//   kr_write_casefile <file> [items] [--notices] [--legalaid] [--care] [--ccms] [--counsel] [--counsel-sf] [--sas]
//                     [--cop] [--ebill] [--precedenth] [--variation] [--variation-without-preaction]
//                     [--simplified-variation] [--precedentz] [--discussion] [--long-narrative] [--caseplan]
//                     [--caseplan-events] [--caseplan-hearings] [--opponents] [--laa-accounts]
//                     [--caseplan-travel] [--counsel-pence] [--sf-end-of-bill] [--sf-damages-cap]
//                     [--sf-end-of-part] [--sf-two-parts] [--sf-each-part] [--no-limit]
//                     [--counsel-sf-end-of-bill] [--vat-change] [--vat-rates] [--sf-vat-rate] [--no-bill-vat]
//                     [--counsel-copies] [--cd-fee] [--ebill-parts-2-3-as-one]
//   (items: 100000 unless given)
// A file named .krxq is the budget case. What each option adds is told in
// generatedcase.h.
#include "app/dataclasses.h"
#include "bench/support/generatedcase.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    QStringList Args = App.arguments();
    kr::bench::TGeneratedCaseOptions Options;
    // An option not named above (a typing slip, or --help) must not become the case file's name.
    const bool Known = kr::bench::ReadGeneratedCaseOptions(Args, Options);
    if (!Known || Args.size() < 2 || Args.size() > 3) {
        std::fprintf(stderr, "usage: kr_write_casefile <file> [items] [--notices] [--legalaid] [--care] [--ccms] "
                             "[--counsel] [--counsel-sf] [--sas] [--cop] [--ebill] [--precedenth] [--variation] "
                             "[--variation-without-preaction] [--simplified-variation] [--precedentz] [--discussion] "
                             "[--long-narrative] [--caseplan] [--caseplan-events] [--caseplan-hearings] [--opponents] "
                             "[--laa-accounts] [--caseplan-travel] [--counsel-pence] [--sf-end-of-bill] "
                             "[--sf-damages-cap] [--sf-end-of-part] [--sf-two-parts] [--sf-each-part] "
                             "[--no-limit] [--counsel-sf-end-of-bill] [--vat-change] [--vat-rates] [--sf-vat-rate] "
                             "[--no-bill-vat] [--counsel-copies] [--cd-fee] [--ebill-parts-2-3-as-one]\n");
        return 2;
    }
    bool Ok = true;
    const qint64 Items = Args.size() == 3 ? Args[2].toLongLong(&Ok) : 100000;
    if (!Ok || Items < 0) {
        std::fprintf(stderr, "items must be a whole number of 0 or more\n");
        return 2;
    }
    RegisterDataClasses();
    Options.Budget = Args[1].endsWith(QLatin1String(".krxq"), Qt::CaseInsensitive);
    // Saved as the budgeting edition, which opens only its own files.
    Karvell->SetBudgetEdition(Options.Budget);
    auto File = kr::bench::MakeGeneratedCase(Items, Options);
    if (!File->SaveFile(QStringLiteral("User Save"), -1, Args[1], true)) {
        std::fprintf(stderr, "the file could not be written\n");
        return 1;
    }
    return 0;
}
