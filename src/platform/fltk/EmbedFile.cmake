# Writes SOURCE's bytes as the C++ array NAME (with NAME##Size) to OUTPUT.
file(READ "${SOURCE}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}"
     "#include <cstddef>\nextern const unsigned char ${NAME}[];\nextern const std::size_t ${NAME}Size;\n"
     "const unsigned char ${NAME}[] = {${bytes}};\nconst std::size_t ${NAME}Size = sizeof ${NAME};\n")
