// A small library for the module tests: one exported function.
extern "C" __attribute__((visibility("default"))) int PlatformTestAnswer(int value)
{
    return value + 42;
}
