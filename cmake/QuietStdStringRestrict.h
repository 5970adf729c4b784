// Read first in every C++ file when building with g++ 12 (see CMakeLists.txt). g++ 12 reports -Wrestrict
// falsely inside std::string's own code wherever an assignment or concatenation of a short literal is inlined
// (GCC bug 105651). Reading <string> here with the warning off keeps it quiet there only: our own code is still
// checked.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <string>
#pragma GCC diagnostic pop
