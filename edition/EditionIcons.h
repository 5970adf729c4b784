#pragma once

// The program icon as PNG bytes, embedded at build time from demo/Resource/program_icon_*.png.
extern const unsigned char kProgramIcon32Png[];
extern const int kProgramIcon32PngSize;
extern const unsigned char kProgramIcon16Png[];
extern const int kProgramIcon16PngSize;
