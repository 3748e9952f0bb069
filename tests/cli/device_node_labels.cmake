# Read by ctest after the cli tests are listed: the cases on device nodes the tests make
# themselves carry the label "system" besides their group's.
foreach(test IN LISTS cli_device_node_tests)
  set_tests_properties("${test}" PROPERTIES LABELS "cli;system")
endforeach()
