# Adjusts the generated object form of the upload messages to what the native library expects of it: a new
# session description starts with a zero identifier, unpacking one without an identifier leaves none, and empty
# texts and lists are written as present fields rather than left out. Run with -DHEADER=<generated header>.
file(READ ${HEADER} text)
set(before "${text}")
string(REGEX REPLACE "_o->([A-Za-z_]+)\\.empty\\(\\) \\? 0 : " "" text "${text}")
string(REGEX REPLACE "_o->[A-Za-z_]+\\.size\\(\\) \\? (_fbb\\.[A-Za-z]+\\(_o->[A-Za-z_]+\\)) : 0;" "\\1;" text "${text}")
string(REPLACE "std::unique_ptr<qem::schema::UUID> session{};"
               "std::unique_ptr<qem::schema::UUID> session{new qem::schema::UUID()};" text "${text}")
string(REPLACE "if (_e) _o->session = std::unique_ptr<qem::schema::UUID>(new qem::schema::UUID(*_e)); }"
               "if (_e) _o->session = std::unique_ptr<qem::schema::UUID>(new qem::schema::UUID(*_e)); else _o->session.reset(); }"
               text "${text}")
foreach(pattern "\\.empty\\(\\) \\? 0 :" "\\.size\\(\\) \\? _fbb" "session{};")
    if(text MATCHES "${pattern}")
        message(FATAL_ERROR "The upload messages' object form still holds '${pattern}'")
    endif()
endforeach()
if(NOT text MATCHES "else _o->session.reset\\(\\);" OR NOT text MATCHES "session{new qem::schema::UUID\\(\\)}")
    message(FATAL_ERROR "The upload messages' object form no longer has the shape this script adjusts")
endif()
file(WRITE ${HEADER} "${text}")
