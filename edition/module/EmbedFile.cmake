# Writes a C++ source that holds a file's bytes: cmake -DINPUT=file -DOUTPUT=source -DSYMBOL=name -P EmbedFile.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}"
  "// Generated from ${INPUT}.\n"
  "#include \"edition/EditionIcons.h\"\n\n"
  "const unsigned char ${SYMBOL}[] = {${bytes}};\n"
  "const int ${SYMBOL}Size = ${size};\n")
