# The world drawn from its render components, end to end through a UI script.
add_test(NAME app_render_script COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_script_test.sh $<TARGET_FILE:talvorin>
         ${CMAKE_CURRENT_LIST_DIR}/scripts)
