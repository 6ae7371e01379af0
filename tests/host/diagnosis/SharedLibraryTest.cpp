// Loading the real module library through the host's loading layer.
#include "SharedLibrary.h"
#include "VehicleInterfaces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

// Loads the library named by QLM_MODULE_LIBRARY, finds both entry points the host calls, and
// checks that Unload clears the loaded state.
TEST(SharedLibrary, ResolvesBothModuleEntryPointsAndUnloads) {
    SharedLibrary library;
    ASSERT_TRUE(library.Load(QLM_MODULE_LIBRARY)) << library.LastError();
    EXPECT_TRUE(library.IsLoaded());
    EXPECT_NE(library.Resolve(kQLMMainSymbol), nullptr);
    EXPECT_NE(library.Resolve(kQLMUnloadSymbol), nullptr);
    EXPECT_TRUE(library.Unload());
    EXPECT_FALSE(library.IsLoaded());
}

// A symbol the library lacks resolves to null and leaves a LastError that names the symbol, so the
// message tells which entry point was missing.
TEST(SharedLibrary, ReportsAMissingEntryPoint) {
    SharedLibrary library;
    ASSERT_TRUE(library.Load(QLM_MODULE_LIBRARY)) << library.LastError();
    EXPECT_EQ(library.Resolve("NoSuchEntryPoint"), nullptr);
    EXPECT_NE(library.LastError().find("NoSuchEntryPoint"), std::string::npos) << library.LastError();
    library.Unload();
}

TEST(SharedLibrary, ReportsWhyALibraryCannotBeLoaded) {
    // A file that exists but holds plain text, so Load fails on the file's contents; the first
    // case fails on a path that does not exist.
    const std::string notALibrary = testing::TempDir() + "not-a-library.so";
    std::ofstream(notALibrary) << "plain text";
    struct Case {
        std::string path;
    } cases[] = {{"/nonexistent/Vehicles/TPMS/QLMVehicle_Release.so"}, {notALibrary}};
    // Each failed Load must leave the object unloaded, with an error naming the path, nothing to
    // resolve and nothing to unload.
    for (const Case& c : cases) {
        SharedLibrary library;
        EXPECT_FALSE(library.Load(c.path)) << c.path;
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_NE(library.LastError().find(c.path), std::string::npos) << library.LastError();
        EXPECT_EQ(library.Resolve(kQLMMainSymbol), nullptr);
        EXPECT_FALSE(library.Unload());
    }
    std::remove(notALibrary.c_str());
}

// A second Load on a loaded object fails and leaves the first library loaded, so Unload still
// succeeds.
TEST(SharedLibrary, RefusesASecondLoadWhileOneIsLoaded) {
    SharedLibrary library;
    ASSERT_TRUE(library.Load(QLM_MODULE_LIBRARY));
    EXPECT_FALSE(library.Load(QLM_MODULE_LIBRARY));
    EXPECT_TRUE(library.IsLoaded());
    EXPECT_TRUE(library.Unload());
}

// The module sits at TPMS/QLMVehicle_Release.so under the directory passed in.
TEST(SharedLibrary, ModuleLivesUnderTheVehicleDataDirectory) {
    EXPECT_EQ(ModuleLibraryPath("/opt/qlm/Vehicles"), "/opt/qlm/Vehicles/TPMS/QLMVehicle_Release.so");
}
