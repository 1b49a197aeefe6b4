# Adjusts the generated object form of the upload messages to what the native library expects of it: a new
# session description starts with a zero identifier, unpacking one without an identifier leaves none, and lists are
# written as present fields even when empty, while an empty text stays absent. A union whose tag names a member but
# whose value the buffer left out (which the verifier accepts) holds no value: it packs as the tag alone, copies and
# compares as such, and unpacking into a used object drops what the object held before. A service account's builder
# throws when a required field is missing, in every build, and so does packing an account whose required text is
# empty. Run with -DHEADER=<generated header>.
file(READ ${HEADER} text)
set(before "${text}")
string(REGEX REPLACE "_o->[A-Za-z_]+\\.size\\(\\) \\? (_fbb\\.[A-Za-z]+\\(_o->[A-Za-z_]+\\)) : 0;" "\\1;" text "${text}")
string(REPLACE "std::unique_ptr<qem::schema::UUID> session{};"
               "std::unique_ptr<qem::schema::UUID> session{new qem::schema::UUID()};" text "${text}")
string(REPLACE "if (_e) _o->session = std::unique_ptr<qem::schema::UUID>(new qem::schema::UUID(*_e)); }"
               "if (_e) _o->session = std::unique_ptr<qem::schema::UUID>(new qem::schema::UUID(*_e)); else _o->session.reset(); }"
               text "${text}")

# A union without a value.
string(REPLACE "Union::Pack(flatbuffers::FlatBufferBuilder &_fbb, const flatbuffers::rehasher_function_t *_rehasher) const {\n  (void)_rehasher;\n"
               "Union::Pack(flatbuffers::FlatBufferBuilder &_fbb, const flatbuffers::rehasher_function_t *_rehasher) const {\n  (void)_rehasher;\n  if (!value) return 0;\n"
               text "${text}")
string(REGEX REPLACE "(Union &u\\) : type\\(u\\.type\\), value\\(nullptr\\) {\n)" "\\1  if (!u.value) return;\n" text "${text}")
string(REGEX REPLACE "(Union &rhs\\) {\n  if \\(lhs\\.type != rhs\\.type\\) return false;\n)"
       "\\1  if (!lhs.value || !rhs.value) return lhs.value == rhs.value;\n" text "${text}")
# Unpacking into a used object starts from a new one.
string(REGEX REPLACE "::UnPackTo\\(([A-Za-z]+) \\*_o, const flatbuffers::resolver_function_t \\*_resolver\\) const {\n  \\(void\\)_o;\n"
       "::UnPackTo(\\1 *_o, const flatbuffers::resolver_function_t *_resolver) const {\n  *_o = \\1();\n" text "${text}")
# Required fields. An empty required text is left out like any other, so packing an object without it fails.
foreach(field clientEmail privateKeyID privateKey tokenURI)
    string(TOUPPER ${field} id)
    string(REPLACE "auto _${field} = _fbb.CreateString(_o->${field});"
                   "auto _${field} = _o->${field}.empty() ? 0 : _fbb.CreateString(_o->${field});" text "${text}")
    string(REPLACE "fbb_.Required(o, GCSServiceAccount::VT_${id});"
                   "if (!reinterpret_cast<const flatbuffers::Table *>(flatbuffers::GetTemporaryPointer(fbb_, o))->CheckField(GCSServiceAccount::VT_${id})) throw Engine::InvalidOperationError(\"A GCSServiceAccount needs its ${field}\");"
                   text "${text}")
endforeach()
string(REPLACE "#include \"flatbuffers/flatbuffers.h\"\n" "#include \"flatbuffers/flatbuffers.h\"\n\n#include \"engine/base/Error.h\"\n"
               text "${text}")

foreach(pattern "\\.size\\(\\) \\? _fbb" "session{};" "fbb_\\.Required" "= _fbb\\.CreateString\\(_o->")
    if(text MATCHES "${pattern}")
        message(FATAL_ERROR "The upload messages' object form still holds '${pattern}'")
    endif()
endforeach()
foreach(pattern "else _o->session.reset\\(\\);" "session{new qem::schema::UUID\\(\\)}" "if \\(!value\\) return 0;"
        "if \\(!u.value\\) return;" "return lhs.value == rhs.value;" "\\*_o = UploadAuthT\\(\\);"
        "engine/base/Error.h" "throw Engine::InvalidOperationError")
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "The upload messages' object form no longer has the shape this script adjusts ('${pattern}')")
    endif()
endforeach()
file(WRITE ${HEADER} "${text}")
