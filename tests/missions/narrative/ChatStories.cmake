# Stories of the chat's own tests, each of one shape that a chat must play right.
set(chat_stories ${PROJECT_BINARY_DIR}/tests/chat-stories)
corvane_stories(corvane_chat_stories FROM ${CMAKE_CURRENT_LIST_DIR}/stories TO ${chat_stories} ENDING .json)
add_dependencies(missions_tests corvane_chat_stories)
target_compile_definitions(missions_tests PRIVATE CHAT_STORIES="${chat_stories}")
