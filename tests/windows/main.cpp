// Runs the tests on a thread like a host's: one that has entered a single-threaded apartment.
#include <gmock/gmock.h>
#include <ole2.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (FAILED(OleInitialize(nullptr))) return 1;
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
