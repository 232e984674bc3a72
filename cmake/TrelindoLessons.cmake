# The examples and exercises sorted into topic folders (examples/N-topic/, examples/zadania/N-topic/),
# listed in a resource file so that the program carries them; a file added to a topic folder is
# picked up at the next build. The exercises' model solutions stay out.
function(trelindo_lessons_qrc out)
    set(examples ${PROJECT_SOURCE_DIR}/examples)
    file(GLOB_RECURSE lessons CONFIGURE_DEPENDS RELATIVE ${examples}
         ${examples}/[0-9]*/*.alg ${examples}/zadania/[0-9]*/*.alg
         ${examples}/zadania/[0-9]*/*.zadanie.toml)
    list(SORT lessons)
    set(entries "")
    foreach(lesson IN LISTS lessons)
        string(APPEND entries "        <file alias=\"examples/${lesson}\">${examples}/${lesson}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${out} CONTENT
         "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n${entries}    </qresource>\n</RCC>\n")
endfunction()
