// The thread that readies the image loader while the window is built: it must really load an
// SVG image the way GTK loads its theme's symbolic images, leaving the SVG loader in the
// process for GTK's first image.
#include "app/SymbolicImageWarmUp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string MappedFiles() {
    std::ifstream maps("/proc/self/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str();
}

TEST(SymbolicImageWarmUp, LoadsAnImageAsGtkDoesAndLeavesTheSvgLoaderInTheProcess) {
    SymbolicImageWarmUp warmUp;
    EXPECT_TRUE(warmUp.Wait()) << "the wrapped image was refused";
    EXPECT_TRUE(warmUp.Wait()) << "a second wait finds it done";
    EXPECT_NE(MappedFiles().find("libpixbufloader-svg"), std::string::npos);
}

TEST(SymbolicImageWarmUp, AnEndWithoutWaitingWaitsForTheThread) {
    for (int i = 0; i < 3; ++i) {
        const SymbolicImageWarmUp warmUp;  // ended at once, while its thread may still run
    }
    SymbolicImageWarmUp warmUp;
    EXPECT_TRUE(warmUp.Wait());
}

}  // namespace
