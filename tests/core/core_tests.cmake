# SPDX-License-Identifier: GPL-3.0-or-later
# The core's plain tests, without Qt: built by the desktop's build and by the browser's, which
# runs them under node.
set(core_tests tst_controller tst_parameters tst_settings_rules tst_record_line tst_record_names tst_scorm
  tst_report_texts tst_pad_rules tst_announcements tst_board_keys)
foreach(test ${core_tests})
  add_executable(${test} ${PROJECT_SOURCE_DIR}/tests/core/${test}.cpp)
  target_include_directories(${test} PRIVATE ${PROJECT_SOURCE_DIR}/tests/core)
endforeach()
target_link_libraries(tst_controller PRIVATE mosaika_window)
target_sources(tst_parameters PRIVATE ${PROJECT_SOURCE_DIR}/src/web/parameters.cpp)
target_link_libraries(tst_parameters PRIVATE mosaika_class_settings)
target_link_libraries(tst_settings_rules PRIVATE mosaika_class_settings)
target_link_libraries(tst_record_line PRIVATE mosaika_record)
target_link_libraries(tst_record_names PRIVATE mosaika_record)
target_link_libraries(tst_scorm PRIVATE mosaika_record)
target_link_libraries(tst_report_texts PRIVATE mosaika_record mosaika_catalogue)
target_link_libraries(tst_pad_rules PRIVATE mosaika_catalogue)
target_link_libraries(tst_announcements PRIVATE mosaika_catalogue)
target_link_libraries(tst_board_keys PRIVATE mosaika_rules)
