// A test's own file system, installed for its lifetime: the one before it
// is put back when it goes.
#pragma once

#include "core/framework/filesystem.h"

class TInstalledFileSystem : public kr::FileSystem
{
public:
    TInstalledFileSystem() : FPrevious(kr::InstallFileSystem(this)) {}
    ~TInstalledFileSystem() override { kr::InstallFileSystem(FPrevious); }
    TInstalledFileSystem(const TInstalledFileSystem&) = delete;
    TInstalledFileSystem& operator=(const TInstalledFileSystem&) = delete;

private:
    kr::FileSystem* FPrevious;
};
