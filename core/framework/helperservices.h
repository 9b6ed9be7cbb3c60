// What the shared helpers need of the export in progress, which lives in
// higher layers.
//
// The money patterns pad pound signs only when the bill being exported asks
// for it, and the padding they write depends on the RTF writer's
// destination. The export engine installs the real service while it runs;
// until then (and in tests that install nothing) a headless one answers: no
// padding, not the word-processor destination.
#pragma once

class TExportPatternService
{
public:
    virtual ~TExportPatternService() = default;

    // The current bill's export option PadPoundSigns (the exporting bill of
    // its case details).
    virtual bool PadPoundSigns() = 0;

    // The RTF writer of the export engine writes for the word-processor
    // destination (wpdWPT), which takes "\~" rather than "\enspace".
    virtual bool RTFDestinationIsWPT() = 0;
};

// The installed service, or the headless one.
TExportPatternService& ExportPatterns();

// Installs Service (not owned; it must outlive its use) and returns the one
// it replaces; nullptr restores the headless service.
TExportPatternService* InstallExportPatternService(TExportPatternService* Service);
