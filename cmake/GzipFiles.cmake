# gzip_files(TARGET NAME FILES file... OUTPUT_VARIABLE var): compresses each file beside itself
# as FILE.gz at build time, the way Debian ships manual pages and changelogs: best compression,
# no name or time stamp inside, so the same file always gives the same bytes.
function(gzip_files)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;OUTPUT_VARIABLE" "FILES")
  set(outputs)
  foreach(file IN LISTS arg_FILES)
    add_custom_command(OUTPUT ${file}.gz
                       COMMAND gzip -9 -n -k -f ${file}
                       DEPENDS ${file}
                       VERBATIM)
    list(APPEND outputs ${file}.gz)
  endforeach()
  add_custom_target(${arg_TARGET} ALL DEPENDS ${outputs})
  set(${arg_OUTPUT_VARIABLE} ${outputs} PARENT_SCOPE)
endfunction()
